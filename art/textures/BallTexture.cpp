/*
 * Paints a ball by turning each texel into a direction on the sphere and measuring its angle to
 * the nearest of twelve patch centres. The work sits in a callback given to a deferred texture, so
 * it uses only captured values and constants.
 */
#include "art/textures/BallTexture.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Color.h"
#include "engine/core/Mathf.h"
#include "engine/core/Vector3.h"

namespace art {

namespace {

using engine::Color;
using engine::Vector3;

constexpr Color kBallWhite{0.97f, 0.97f, 0.95f};
constexpr Color kBallPatch{0.08f, 0.08f, 0.10f};
// Angular radius of the black patches, in radians.
constexpr float kPatchRadius = 0.33f;
// Twice as wide as high, because u spans a full turn and v half a turn; texels at the equator
// cover equal angles both ways.
constexpr int kBallTextureWidth = 256;
constexpr int kBallTextureHeight = 128;

}  // namespace

std::shared_ptr<engine::Texture> BallTexture::classic() {
  constexpr float kPhi = 1.6180340f;
  // The callback copies this array, since it may run after this function has returned.
  const std::array<Vector3, 12> corners = {
      Vector3(0, 1, kPhi), Vector3(0, -1, kPhi), Vector3(0, 1, -kPhi), Vector3(0, -1, -kPhi),
      Vector3(1, kPhi, 0), Vector3(-1, kPhi, 0), Vector3(1, -kPhi, 0), Vector3(-1, -kPhi, 0),
      Vector3(kPhi, 0, 1), Vector3(-kPhi, 0, 1), Vector3(kPhi, 0, -1), Vector3(-kPhi, 0, -1)};
  // Painted when first drawn: a headless run never needs it.
  auto texture =
      engine::Texture::deferred(kBallTextureWidth, kBallTextureHeight, [corners](engine::Texture& t) {
        const float pixelAngle = engine::mathf::kPi / kBallTextureHeight;
        for (int y = 0; y < kBallTextureHeight; ++y) {
          for (int x = 0; x < kBallTextureWidth; ++x) {
            // The sphere mesh wraps u round the vertical and runs v from the bottom pole to the top one.
            const float u = (static_cast<float>(x) + 0.5f) / kBallTextureWidth;
            const float v = (static_cast<float>(y) + 0.5f) / kBallTextureHeight;
            const float around = (u - 0.5f) * 2.0f * engine::mathf::kPi;
            const float theta = v * engine::mathf::kPi;
            // At v near 0 this points down the y axis, and at the middle of the texture it points
            // along -z.
            const Vector3 d(std::sin(around) * std::sin(theta), -std::cos(theta),
                            -std::cos(around) * std::sin(theta));
            float nearest = engine::mathf::kPi;
            for (const Vector3& c : corners) {
              // Corners are about 1.9 long, so they are normalised for the dot product to be a
              // cosine. The clamp stops rounding past 1 from making acos return NaN.
              nearest =
                  std::min(nearest, std::acos(std::clamp(Vector3::dot(d, c.normalized()), -1.0f, 1.0f)));
            }
            // Blends over one texel of angle, about 0.025 radians: exactly on the patch radius
            // gives 0.5.
            const float patch = std::clamp((kPatchRadius - nearest) / pixelAngle + 0.5f, 0.0f, 1.0f);
            t.setPixel(x, y, Color::lerp(kBallWhite, kBallPatch, patch));
          }
        }
      });
  texture->setMipmaps(true);
  return texture;
}

}  // namespace art
