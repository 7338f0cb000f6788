/*
 * Stores a shader name with the colours, textures and numbers set for it, each in a map keyed by
 * name. Reading a missing name returns a default and adds nothing; the setters create the entry. A
 * texture shares one slot with its offset and scale, so the three can be set in any order. The
 * shader name also decides whether the material counts as transparent, and through that its
 * default place in the draw order.
 */
#include "engine/render/Material.h"

#include <algorithm>
#include <array>
#include <atomic>

#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr std::array<std::string_view, 8> kKnownShaders = {
    Material::kDiffuse,        Material::kMobileDiffuse,      Material::kTransparentDiffuse,
    Material::kUnlitTexture,   Material::kParticlesAdditive,  Material::kKit,
    Material::kSpritesDefault, Material::kSpritesMaskRecolour};

}  // namespace

// The atomic counter keeps ids unique across threads. The first id is 1, so 0 is never handed out.
std::uint64_t Material::nextId() {
  static std::atomic<std::uint64_t> counter{0};
  return ++counter;
}

Material::Material(std::string_view shaderName) {
  setShader(shaderName);
}

// id_ is left out of the list, so its default initialiser calls nextId() and the copy gets its own
// number. Textures are copied as shared pointers: both materials refer to the same Texture
// objects.
Material::Material(const Material& other)
    : shaderName_(other.shaderName_),
      colors_(other.colors_),
      textures_(other.textures_),
      floats_(other.floats_),
      renderQueue_(other.renderQueue_),
      name_(other.name_) {}

// id_ is not assigned: the target takes over the contents but keeps its own number.
Material& Material::operator=(const Material& other) {
  if (this == &other) return *this;
  shaderName_ = other.shaderName_;
  colors_ = other.colors_;
  textures_ = other.textures_;
  floats_ = other.floats_;
  renderQueue_ = other.renderQueue_;
  name_ = other.name_;
  return *this;
}

std::shared_ptr<Material> Material::create(std::string_view shaderName) {
  return std::make_shared<Material>(shaderName);
}

std::shared_ptr<Material> Material::create(std::string_view shaderName, Color color) {
  auto material = create(shaderName);
  material->setColor(color);
  return material;
}

bool Material::isKnownShader(std::string_view shaderName) {
  return std::find(kKnownShaders.begin(), kKnownShaders.end(), shaderName) != kKnownShaders.end();
}

// An unknown name is still stored as given, so shaderName() returns it, and isTransparent() is
// false for it.
void Material::setShader(std::string_view shaderName) {
  if (!isKnownShader(shaderName)) {
    log::error("render: unknown shader \"" + std::string(shaderName) + "\", drawing as Diffuse");
  }
  shaderName_ = std::string(shaderName);
}

bool Material::isTransparent() const {
  return shaderName_ == kTransparentDiffuse || shaderName_ == kParticlesAdditive ||
         shaderName_ == kSpritesDefault || shaderName_ == kSpritesMaskRecolour;
}

Color Material::color(std::string_view name) const {
  const auto it = colors_.find(name);
  return it == colors_.end() ? Color::white() : it->second;
}

void Material::setColor(std::string_view name, Color color) {
  colors_.insert_or_assign(std::string(name), color);
}

bool Material::hasColor(std::string_view name) const {
  return colors_.find(name) != colors_.end();
}

std::shared_ptr<Texture> Material::texture(std::string_view name) const {
  const auto it = textures_.find(name);
  return it == textures_.end() ? nullptr : it->second.texture;
}

// Replacing the texture in an existing slot keeps the offset and scale already set under that
// name.
void Material::setTexture(std::string_view name, std::shared_ptr<Texture> texture) {
  const auto it = textures_.find(name);
  if (it == textures_.end()) {
    textures_.emplace(std::string(name), TextureSlot{std::move(texture)});
  } else {
    it->second.texture = std::move(texture);
  }
}

Vector2 Material::textureOffset(std::string_view name) const {
  const auto it = textures_.find(name);
  return it == textures_.end() ? Vector2{0, 0} : it->second.offset;
}

// May come before the texture: the new slot holds a null texture, so texture() still returns null.
void Material::setTextureOffset(std::string_view name, Vector2 offset) {
  const auto it = textures_.find(name);
  if (it == textures_.end()) {
    textures_.emplace(std::string(name), TextureSlot{nullptr, offset});
  } else {
    it->second.offset = offset;
  }
}

Vector2 Material::textureScale(std::string_view name) const {
  const auto it = textures_.find(name);
  return it == textures_.end() ? Vector2{1, 1} : it->second.scale;
}

// As with the offset, a new slot starts without a texture, and its offset is (0, 0).
void Material::setTextureScale(std::string_view name, Vector2 scale) {
  const auto it = textures_.find(name);
  if (it == textures_.end()) {
    textures_.emplace(std::string(name), TextureSlot{nullptr, {0, 0}, scale});
  } else {
    it->second.scale = scale;
  }
}

float Material::floatValue(std::string_view name) const {
  const auto it = floats_.find(name);
  return it == floats_.end() ? 0.0f : it->second;
}

void Material::setFloat(std::string_view name, float value) {
  floats_.insert_or_assign(std::string(name), value);
}

// Any negative value, not just -1, means the shader's default. "Kit" then gives 2000 and
// "Sprites/Default" 3000, while an explicit 2500 wins for either. The default is worked out on
// each call, so it follows a later setShader().
int Material::renderQueue() const {
  if (renderQueue_ >= 0) return renderQueue_;
  return isTransparent() ? 3000 : 2000;
}

}  // namespace engine
