/*
 * Paints a ball on striped grass by evaluating a colour at points instead of drawing shapes.
 * GameIcon::make walks the pixels, turns sub-pixel positions into picture coordinates and averages
 * what sample returns there. sample shades the ball itself, with inPentagon testing for its
 * patches, and leaves points outside the ball to grass. The helpers keep no state and lengths are
 * fractions of the picture, so the design is the same at every size.
 */
#include "art/textures/GameIcon.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.h"

namespace art {

namespace {

// The picture is drawn in coordinates from -1 to 1 across the icon, y up.
constexpr float kStripeWidth = 1.0f / 3.0f;
constexpr float kLineWidth = 0.035f;
constexpr float kCentreCircle = 0.7f;
constexpr float kBallRadius = 0.4f;
constexpr float kPatchRadius = 0.14f;
constexpr float kOuterPatchDistance = 0.31f;
constexpr float kOuterPatchRadius = 0.1f;
constexpr int kSamplesPerSide = 4;

constexpr engine::Color kLightGrass{0.30f, 0.62f, 0.24f};
constexpr engine::Color kDarkGrass{0.22f, 0.52f, 0.18f};
constexpr engine::Color kChalk{0.95f, 0.97f, 0.93f};
constexpr engine::Color kLeather{0.98f, 0.98f, 0.97f};
constexpr engine::Color kPatch{0.08f, 0.09f, 0.11f};
constexpr engine::Color kShadow{0.06f, 0.16f, 0.05f};

// True inside the regular pentagon of this circumradius, centred at (cx, cy), one corner at `turn`.
bool inPentagon(float x, float y, float cx, float cy, float radius, float turn) {
  // An edge's outward normal lies 36 degrees past a corner; a point is inside while its projection
  // on all five normals stays within the apothem, about 0.113 for radius 0.14.
  const float apothem = radius * std::cos(engine::mathf::kPi / 5.0f);
  for (int edge = 0; edge < 5; ++edge) {
    const float normal = turn + engine::mathf::kPi / 5.0f + edge * 2.0f * engine::mathf::kPi / 5.0f;
    if ((x - cx) * std::cos(normal) + (y - cy) * std::sin(normal) > apothem) return false;
  }
  return true;
}

engine::Color grass(float x, float y) {
  // Six stripes, 0 to 5 from the left: x = -0.5 gives 1.5, so stripe 1, a dark one.
  const int stripe = static_cast<int>(std::floor((x + 1.0f) / kStripeWidth));
  engine::Color color = stripe % 2 == 0 ? kLightGrass : kDarkGrass;
  const float radius = std::sqrt(x * x + y * y);
  // kLineWidth is half the painted width here: the circle covers radii 0.665 to 0.735.
  if (std::abs(radius - kCentreCircle) < kLineWidth || std::abs(y) < kLineWidth) color = kChalk;
  // The ball's shadow falls down and to the right.
  const float sx = x - 0.07f;
  const float sy = y + 0.09f;
  // Blended after the chalk, so the shadow darkens the lines too.
  if (sx * sx + sy * sy < kBallRadius * kBallRadius) color = engine::Color::lerp(color, kShadow, 0.55f);
  // Darker towards the corners, so the ball stands out.
  return engine::Color::lerp(color, kShadow, 0.35f * std::max(0.0f, radius - 0.9f));
}

engine::Color sample(float x, float y) {
  const float radius = std::sqrt(x * x + y * y);
  if (radius > kBallRadius) return grass(x, y);
  const float up = engine::mathf::kPi / 2.0f;
  bool patch = inPentagon(x, y, 0.0f, 0.0f, kPatchRadius, up);
  for (int k = 0; k < 5 && !patch; ++k) {
    const float angle = up + engine::mathf::kPi / 5.0f + k * 2.0f * engine::mathf::kPi / 5.0f;
    // The added half turn points a corner at the ball's centre; the flat edge opposite lies about
    // 0.39 out, merging with the dark rim that starts at 0.379.
    patch = inPentagon(x, y, kOuterPatchDistance * std::cos(angle), kOuterPatchDistance * std::sin(angle),
                       kOuterPatchRadius, angle + engine::mathf::kPi);
  }
  if (radius > kBallRadius - kLineWidth * 0.6f) patch = true;
  // Lit from the top left: brighter there, shaded towards the bottom right.
  const float light = engine::mathf::clamp01(0.75f + 0.6f * (-x + y) / (2.0f * kBallRadius));
  const engine::Color surface = patch ? kPatch : kLeather;
  return {surface.r * light, surface.g * light, surface.b * light, 1.0f};
}

}  // namespace

std::shared_ptr<engine::Texture> GameIcon::make(int size) {
  // Sizes below 1 become 1, which also keeps the division for `pixel` valid.
  size = std::max(1, size);
  auto texture = engine::Texture::create(size, size);
  texture->setName("GameIcon");
  const float pixel = 2.0f / static_cast<float>(size);
  for (int py = 0; py < size; ++py) {
    for (int px = 0; px < size; ++px) {
      float r = 0.0f;
      float g = 0.0f;
      float b = 0.0f;
      for (int sy = 0; sy < kSamplesPerSide; ++sy) {
        for (int sx = 0; sx < kSamplesPerSide; ++sx) {
          // Samples sit at the centres of a 4 by 4 grid: at size 2 the first x is -1 + 0.125 =
          // -0.875.
          const float x = -1.0f + (px + (sx + 0.5f) / kSamplesPerSide) * pixel;
          const float y = -1.0f + (py + (sy + 0.5f) / kSamplesPerSide) * pixel;
          const engine::Color c = sample(x, y);
          r += c.r;
          g += c.g;
          b += c.b;
        }
      }
      constexpr float kSamples = kSamplesPerSide * kSamplesPerSide;
      texture->setPixel(px, py, {r / kSamples, g / kSamples, b / kSamples, 1.0f});
    }
  }
  return texture;
}

}  // namespace art
