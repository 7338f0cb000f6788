#include "art/textures/KitMaskTexture.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>

namespace art {

namespace {

// The collar band just under the neck, and the hem just above the shorts, in v.
constexpr float kCollarHeight = 0.05f;
constexpr float kHemHeight = 0.03f;
// How much of the front the stripes cover, centred on u = 0.5.
constexpr float kStripeSpan = 0.5f;

// 1 inside [lo, hi], fading to 0 over `soft` on either side.
float band(float t, float lo, float hi, float soft) {
  const float inLo = std::clamp((t - lo) / soft + 0.5f, 0.0f, 1.0f);
  const float inHi = std::clamp((hi - t) / soft + 0.5f, 0.0f, 1.0f);
  return std::min(inLo, inHi);
}

}  // namespace

engine::Color KitMaskTexture::weights(float u, float v, int stripes) {
  const float softV = 1.5f / kHeight;
  const float softU = 1.5f / kWidth;
  const float skin = band(v, kNeckBottom, 1.5f, softV);
  const float shirt = band(v, kShirtBottom, kNeckBottom, softV);
  float trim = std::max(band(v, kNeckBottom - kCollarHeight, kNeckBottom, softV),
                        band(v, kShirtBottom, kShirtBottom + kHemHeight, softV));
  if (stripes > 0) {
    const float across = (u - (0.5f - kStripeSpan * 0.5f)) / kStripeSpan;
    if (across > 0.0f && across < 1.0f) {
      // Stripes of equal width with equal gaps, the middle one on the centre line.
      const float phase = across * float(stripes * 2 - 1) * 0.5f;
      const float stripe = band(phase - std::floor(phase), 0.0f, 0.5f, softU * stripes * 2.0f / kStripeSpan);
      trim = std::max(trim, stripe);
    }
  }
  trim *= shirt;
  return engine::Color(shirt - trim, trim, skin * (1.0f - shirt), 1.0f);
}

void KitMaskTexture::paint(engine::Texture& texture, int stripes,
                           const std::function<engine::Color(engine::Color)>& colourOf) {
  for (int y = 0; y < kHeight; ++y) {
    const float v = (float(y) + 0.5f) / kHeight;
    for (int x = 0; x < kWidth; ++x) {
      const float u = (float(x) + 0.5f) / kWidth;
      texture.setPixel(x, y, colourOf(weights(u, v, stripes)));
    }
  }
}

std::shared_ptr<engine::Texture> KitMaskTexture::make(int stripes) {
  static std::mutex guard;
  static std::map<int, std::weak_ptr<engine::Texture>> made;
  const std::lock_guard lock(guard);
  std::weak_ptr<engine::Texture>& kept = made[stripes];
  if (std::shared_ptr<engine::Texture> texture = kept.lock()) return texture;
  auto texture = engine::Texture::deferred(kWidth, kHeight, [stripes](engine::Texture& mask) {
    paint(mask, stripes, [](engine::Color weight) { return weight; });
  });
  texture->setName("KitMask");
  kept = texture;
  return texture;
}

}  // namespace art
