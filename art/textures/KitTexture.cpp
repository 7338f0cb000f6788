#include "art/textures/KitTexture.h"

#include "art/textures/KitMaskTexture.h"

namespace art {

std::shared_ptr<engine::Texture> KitTexture::make(const FigureKit& kit, std::string name) {
  auto texture = engine::Texture::deferred(
      KitMaskTexture::kWidth, KitMaskTexture::kHeight, [kit](engine::Texture& painted) {
        // The colours the kit shader would mix from the mask, mixed once here.
        KitMaskTexture::paint(painted, kit.stripes, [&kit](engine::Color w) {
          const float rest = 1.0f - w.r - w.g - w.b;
          engine::Color c = kit.primary * w.r + kit.secondary * w.g + kit.skin * w.b + kit.shorts * rest;
          c.a = 1.0f;
          return c;
        });
      });
  texture->setName(std::move(name));
  return texture;
}

}  // namespace art
