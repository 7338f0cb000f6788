/*
 * Paints a round falloff into one texture on first use, then lets every shadow share that sprite
 * as a flat child object at a figure's feet.
 */
#include "art/figures/GroundShadow.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

namespace art {

namespace {

// How dark the shadow is at its middle, and how high above the grass it lies.
constexpr float kShadowAlpha = 0.42f;
constexpr float kShadowHeight = 0.015f;
constexpr int kShadowPixels = 64;
// Shadows draw under every other blended thing.
constexpr int kShadowOrder = -100;

}  // namespace

std::shared_ptr<engine::Sprite> shadowSprite() {
  static const std::shared_ptr<engine::Sprite> sprite = [] {
    auto texture = engine::Texture::create(kShadowPixels, kShadowPixels);
    texture->setWrap(engine::Texture::Wrap::Clamp);
    for (int y = 0; y < kShadowPixels; ++y) {
      for (int x = 0; x < kShadowPixels; ++x) {
        // Pixel centres map to -1..1 on both axes: x = 0 gives -0.984 and x = 63 gives 0.984, so
        // the disc sits in the middle of the texture.
        const float dx = (static_cast<float>(x) + 0.5f) / kShadowPixels * 2.0f - 1.0f;
        const float dy = (static_cast<float>(y) + 0.5f) / kShadowPixels * 2.0f - 1.0f;
        const float t = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
        // The smoothstep curve levels off at the middle and the rim, so no edge shows; halfway
        // out, t = 0.5 gives an alpha of 0.21.
        texture->setPixel(x, y, engine::Color(0.02f, 0.08f, 0.02f, kShadowAlpha * t * t * (3.0f - 2.0f * t)));
      }
    }
    // With 64 pixels to the unit the sprite is one unit across, which lets addGroundShadow use its
    // size directly as the scale.
    return engine::Sprite::create(texture, {0, 0, float(kShadowPixels), float(kShadowPixels)}, {0.5f, 0.5f},
                                  float(kShadowPixels));
  }();
  return sprite;
}

void addGroundShadow(engine::GameObject& figure, float size) {
  engine::GameObject& blob = figure.world().createObject("Shadow");
  blob.transform().setParent(&figure.transform(), false);
  blob.transform().setLocalPosition({0.0f, kShadowHeight, 0.0f});
  // The quarter turn about x lays the sprite flat, so its x and y scale spread over the ground.
  blob.transform().setLocalEulerAngles({90.0f, 0.0f, 0.0f});
  blob.transform().setLocalScale({size, size, 1.0f});
  blob.addComponent<engine::SpriteRenderer>(shadowSprite()).setSortingOrder(kShadowOrder);
}

}  // namespace art
