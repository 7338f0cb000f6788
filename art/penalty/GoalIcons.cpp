/*
 * Paints 128-pixel square textures by calling a shading function once per pixel. Each public
 * method gives draw() a lambda from a point to a colour, and draw() runs it over the whole texture
 * before returning, so nothing is deferred or cached and every call makes a new texture. Inside
 * the lambdas cover() turns signed distances into coverage; std::max joins shapes, and multiplying
 * coverages intersects them.
 */
#include "art/penalty/GoalIcons.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/Color.h"
#include "engine/core/Mathf.h"

namespace art {

namespace {

using engine::Color;

constexpr int kSize = 128;
constexpr Color kGold{1.0f, 0.82f, 0.22f};
constexpr Color kBallWhite{0.97f, 0.97f, 0.95f};
constexpr Color kBallPatch{0.10f, 0.10f, 0.12f};
constexpr Color kTargetRed{0.90f, 0.16f, 0.14f};
constexpr Color kHalo{0.04f, 0.05f, 0.10f};
constexpr float kHaloAlpha = 0.7f;

// A texture drawn from a function of the point in [-1, 1] x [-1, 1] to its colour and coverage.
std::shared_ptr<engine::Texture> draw(const std::function<Color(float x, float y)>& shade) {
  auto texture = engine::Texture::create(kSize, kSize);
  texture->setWrap(engine::Texture::Wrap::Clamp);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // Pixel centres map just inside the square: x 0 gives -0.992 and x 127 gives 0.992.
      const float px = (static_cast<float>(x) + 0.5f) / kSize * 2.0f - 1.0f;
      const float py = (static_cast<float>(y) + 0.5f) / kSize * 2.0f - 1.0f;
      texture->setPixel(x, y, shade(px, py));
    }
  }
  return texture;
}

// Coverage of an edge `d` pixels inside a shape (negative outside), smoothed over one pixel.
float cover(float d) {
  // d is measured in the units of the [-1, 1] square, where 1 is 64 pixels: 0.005 is 0.32 pixels
  // and gives 0.82.
  return engine::mathf::clamp01(d * kSize / 2.0f + 0.5f);
}

Color withAlpha(Color c, float a) {
  c.a = a;
  return c;
}

}  // namespace

std::shared_ptr<engine::Texture> GoalIcons::burst() {
  return draw([](float x, float y) {
    const float r = std::hypot(x, y);
    const float angle = std::atan2(y, x);
    // Twelve rays round a ring.
    const float rays = 0.5f + 0.5f * std::cos(angle * 12.0f);
    const float ring = cover(0.07f - std::fabs(r - 0.72f));
    // The band round radius 0.86 is widest on a ray, from 0.64 outwards, and narrows to zero width
    // halfway between rays. The 0.98 limit trims the tips before the texture's edge.
    const float spikes = cover(std::min(0.98f - r, rays * 0.22f - std::fabs(r - 0.86f)));
    return withAlpha(Color::white(), std::max(ring, spikes));
  });
}

std::shared_ptr<engine::Texture> GoalIcons::ordinaryCentre() {
  return draw([](float x, float y) {
    const float r = std::hypot(x, y);
    // A ball: a dark patch in the middle and five round it.
    float patch = cover(0.16f - r);
    for (int i = 0; i < 5; ++i) {
      const float a = engine::mathf::kPi / 2.0f + static_cast<float>(i) * 2.0f * engine::mathf::kPi / 5.0f;
      // The outer patches reach 0.42 + 0.13 = 0.55, just inside the ball's radius of 0.58.
      patch = std::max(patch, cover(0.13f - std::hypot(x - 0.42f * std::cos(a), y - 0.42f * std::sin(a))));
    }
    const Color c = Color::lerp(kBallWhite, kBallPatch, patch);
    // Alpha comes from the ball's outline alone; the patches change only the colour.
    return withAlpha(c, cover(0.58f - r));
  });
}

std::shared_ptr<engine::Texture> GoalIcons::criticalCentre() {
  return draw([](float x, float y) {
    const float r = std::hypot(x, y);
    const float angle = std::atan2(y, x) - engine::mathf::kPi / 2.0f;
    // A five-pointed star: the radius swings between the inner and the outer points.
    const float sector =
        std::fmod(std::fabs(angle) + engine::mathf::kPi / 5.0f, 2.0f * engine::mathf::kPi / 5.0f);
    // The radius depends on the angle's distance from the middle of its sector. At angle 0 sector
    // is pi/5 and the radius 0.3; 36 degrees away sector is 0 and the radius 0.62.
    const float edge =
        0.3f + 0.32f * std::fabs(sector - engine::mathf::kPi / 5.0f) / (engine::mathf::kPi / 5.0f);
    return withAlpha(kGold, cover(edge - r));
  });
}

std::shared_ptr<engine::Texture> GoalIcons::zoneGlow() {
  return draw([](float x, float y) {
    const float edge = std::max(std::fabs(x), std::fabs(y));
    // Using the larger coordinate makes the glow square. It is full up to 0.75 and then falls to
    // nothing at 1, so 0.9 gives 0.4.
    return withAlpha(Color::white(), engine::mathf::clamp01((1.0f - edge) * 4.0f));
  });
}

std::shared_ptr<engine::Texture> GoalIcons::practiceTarget() {
  return draw([](float x, float y) {
    const float r = std::hypot(x, y);
    const float outer = cover(0.1f - std::fabs(r - 0.84f));
    const float inner = cover(0.09f - std::fabs(r - 0.56f));
    const float rim = cover(0.03f - std::fabs(r - 0.97f));
    const float bull = cover(0.24f - r);
    // The outer red ring ends at 0.94, where the white rim begins, so the stronger coverage picks
    // the colour.
    Color c = std::max(inner, rim) > outer ? Color::white() : kTargetRed;
    if (bull > 0.0f) c = Color::lerp(kTargetRed, kGold, bull);
    return withAlpha(c, std::max({outer, inner, rim, bull}));
  });
}

std::shared_ptr<engine::Texture> GoalIcons::aimMark() {
  return draw([](float x, float y) {
    const float r = std::hypot(x, y);
    const float ring = cover(0.06f - std::fabs(r - 0.6f));
    // The product keeps four arms between radius 0.28 and 0.92, leaving a gap round the dot.
    const float hairs =
        cover(0.045f - std::min(std::fabs(x), std::fabs(y))) * cover(0.92f - r) * cover(r - 0.28f);
    const float dot = cover(0.08f - r);
    const float white = std::max({ring, hairs, dot});
    // The halo repeats the ring, hairs and dot with wider limits, so it shows as a border round
    // them. A change to one of the white shapes needs the same change here.
    const float halo =
        std::max({cover(0.14f - std::fabs(r - 0.6f)),
                  cover(0.11f - std::min(std::fabs(x), std::fabs(y))) * cover(0.98f - r) * cover(r - 0.22f),
                  cover(0.15f - r)});
    // With no white coverage the pixel is halo colour at up to 0.7 alpha; full white coverage
    // gives opaque white.
    return withAlpha(Color::lerp(kHalo, Color::white(), white), std::max(white, halo * kHaloAlpha));
  });
}

}  // namespace art
