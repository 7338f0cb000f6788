#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/render/Texture.h"

namespace engine {

// How a surface is drawn: a shader chosen by name and the colours, textures and numbers it reads,
// each under the name the shader knows it by ("_Color", "_MainTex", "_TintColor", "_Primary"...).
// Renderers share one material until a component asks for its own copy.
class Material {
 public:
  // Lit by the light and ambient, textured, opaque.
  static constexpr std::string_view kDiffuse = "Diffuse";
  // The look of "Diffuse" with the light and fog worked out per vertex: cheaper per pixel, for large
  // surfaces and phones.
  static constexpr std::string_view kMobileDiffuse = "Mobile/Diffuse";
  // Lit like "Diffuse" and blended by its alpha, drawn back to front after the opaque.
  static constexpr std::string_view kTransparentDiffuse = "Transparent/Diffuse";
  // The texture times "_Color", not lit.
  static constexpr std::string_view kUnlitTexture = "Unlit/Texture";
  // Added onto what is behind, for glows and sparks: texture times vertex colour times "_TintColor".
  static constexpr std::string_view kParticlesAdditive = "Particles/Additive";
  // A shirt: the mask texture's red, green and blue say how much of "_Primary", "_Secondary" and
  // "_Skin" each pixel gets; lit.
  static constexpr std::string_view kKit = "Kit";
  // Sprites and screen pictures: texture times vertex colour times "_Color", blended, not lit.
  static constexpr std::string_view kSpritesDefault = "Sprites/Default";
  // Sprites recoloured through a mask: "_MaskTex", laid out like the sprite's texture, says by its red,
  // green and blue how much each pixel is multiplied by "_Primary", "_Secondary" and "_Skin"; where the
  // mask is black the picture keeps its own colours. Drawn like "Sprites/Default" otherwise.
  static constexpr std::string_view kSpritesMaskRecolour = "Sprites/MaskRecolour";
  // The name of the mask texture "Sprites/MaskRecolour" reads.
  static constexpr std::string_view kMaskTexture = "_MaskTex";

  // A material of this shader; an unknown shader name is logged and draws as "Diffuse".
  explicit Material(std::string_view shaderName = kDiffuse);
  // A copy with its own identity: changing it leaves the original alone.
  Material(const Material& other);
  Material& operator=(const Material& other);

  // A shared material of this shader.
  static std::shared_ptr<Material> create(std::string_view shaderName = kDiffuse);
  // A shared material of this shader with "_Color" set.
  static std::shared_ptr<Material> create(std::string_view shaderName, Color color);

  // The shader's name, as given.
  const std::string& shaderName() const { return shaderName_; }
  // Changes the shader; an unknown name is logged and draws as "Diffuse".
  void setShader(std::string_view shaderName);
  // True for shaders drawn blended after the opaque ones, back to front.
  bool isTransparent() const;
  // True when the shader name is one the renderer knows.
  static bool isKnownShader(std::string_view shaderName);

  // The colour under this name; white when none was set.
  Color color(std::string_view name) const;
  void setColor(std::string_view name, Color color);
  bool hasColor(std::string_view name) const;
  // The main colour, "_Color".
  Color color() const { return color("_Color"); }
  void setColor(Color color) { setColor("_Color", color); }

  // The texture under this name; null when none was set.
  std::shared_ptr<Texture> texture(std::string_view name) const;
  void setTexture(std::string_view name, std::shared_ptr<Texture> texture);
  // The main texture, "_MainTex".
  std::shared_ptr<Texture> mainTexture() const { return texture("_MainTex"); }
  void setMainTexture(std::shared_ptr<Texture> texture) { setTexture("_MainTex", std::move(texture)); }

  // Where the texture under this name starts, in texture coordinates; (0, 0) by default.
  Vector2 textureOffset(std::string_view name) const;
  void setTextureOffset(std::string_view name, Vector2 offset);
  // How many times the texture under this name repeats across the surface; (1, 1) by default.
  Vector2 textureScale(std::string_view name) const;
  void setTextureScale(std::string_view name, Vector2 scale);
  Vector2 mainTextureOffset() const { return textureOffset("_MainTex"); }
  void setMainTextureOffset(Vector2 offset) { setTextureOffset("_MainTex", offset); }
  Vector2 mainTextureScale() const { return textureScale("_MainTex"); }
  void setMainTextureScale(Vector2 scale) { setTextureScale("_MainTex", scale); }

  // The number under this name; 0 when none was set.
  float floatValue(std::string_view name) const;
  void setFloat(std::string_view name, float value);

  // Draw order among materials: lower first; -1 (the default) takes the shader's own (2000 opaque,
  // 3000 transparent).
  int renderQueue() const;
  void setRenderQueue(int queue) { renderQueue_ = queue; }

  // A unique number for this material, new for every copy.
  std::uint64_t id() const { return id_; }
  // A name for logs and debugging.
  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }

 private:
  struct TextureSlot {
    std::shared_ptr<Texture> texture;
    Vector2 offset{0, 0};
    Vector2 scale{1, 1};
  };
  static std::uint64_t nextId();

  std::string shaderName_;
  std::map<std::string, Color, std::less<>> colors_;
  std::map<std::string, TextureSlot, std::less<>> textures_;
  std::map<std::string, float, std::less<>> floats_;
  int renderQueue_ = -1;
  std::uint64_t id_ = nextId();
  std::string name_;
};

}  // namespace engine
