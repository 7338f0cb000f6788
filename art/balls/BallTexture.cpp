/*
 * Colours a football from a direction on its surface, and uses that one function for both kinds of
 * picture. colourAt() lays a band and then round patches over a base colour; make() asks it for
 * each texel of a sphere map, and picture() for each pixel of a lit front view. The two therefore
 * agree on where patches and band lie, and a change of pattern belongs in colourAt() alone.
 */
#include "art/balls/BallTexture.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Mathf.h"

namespace art {

namespace {

using engine::Color;
using engine::Vector3;

// Angular radius of the patches and half the width of the band, in radians.
constexpr float kPatchRadius = 0.33f;
constexpr float kBandHalfWidth = 0.14f;
constexpr int kTextureWidth = 256;
constexpr int kTextureHeight = 128;
// An edge this many radians wide is blended, so the patches stay smooth at any size.
constexpr float kEdge = engine::mathf::kPi / kTextureHeight;

const std::array<Vector3, 12>& corners() {
  // The twelve corners are evenly spread, neighbours about 1.107 radians apart, so patches of
  // radius 0.33 stay clear of each other.
  static const std::array<Vector3, 12> made = [] {
    constexpr float kPhi = 1.6180340f;
    std::array<Vector3, 12> c = {Vector3(0, 1, kPhi),   Vector3(0, -1, kPhi),  Vector3(0, 1, -kPhi),
                                 Vector3(0, -1, -kPhi), Vector3(1, kPhi, 0),   Vector3(-1, kPhi, 0),
                                 Vector3(1, -kPhi, 0),  Vector3(-1, -kPhi, 0), Vector3(kPhi, 0, 1),
                                 Vector3(-kPhi, 0, 1),  Vector3(kPhi, 0, -1),  Vector3(-kPhi, 0, -1)};
    for (Vector3& v : c) v = v.normalized();
    return c;
  }();
  return made;
}

// A point right on an edge gives 0.5, and half of kEdge to either side reaches 1 or 0.
float coverage(float inside) {
  return std::clamp(inside / kEdge + 0.5f, 0.0f, 1.0f);
}

}  // namespace

BallLook BallTexture::classic() {
  return {Color(0.97f, 0.97f, 0.95f), Color(0.08f, 0.08f, 0.10f)};
}

Color BallTexture::colourAt(const BallLook& look, Vector3 direction) {
  const Vector3 d = direction.normalized();
  Color c = look.base;
  if (look.band.a > 0.0f) {
    const float fromEquator = std::asin(std::clamp(d.y, -1.0f, 1.0f));
    c = Color::lerp(c, look.band, coverage(kBandHalfWidth - std::fabs(fromEquator)) * look.band.a);
  }
  // The nearest corner is the one most in line with d: one arc cosine instead of one a corner.
  float facing = -1.0f;
  for (const Vector3& corner : corners()) facing = std::max(facing, Vector3::dot(d, corner));
  // Rounding can push a dot product just past 1, where the arc cosine would be NaN, hence the
  // clamp.
  const float nearest = std::acos(std::clamp(facing, -1.0f, 1.0f));
  return Color::lerp(c, look.patch, coverage(kPatchRadius - nearest));
}

std::shared_ptr<engine::Texture> BallTexture::make(const BallLook& look) {
  // Painted when first drawn: a headless run never needs it.
  auto texture = engine::Texture::deferred(kTextureWidth, kTextureHeight, [look](engine::Texture& t) {
    for (int y = 0; y < kTextureHeight; ++y) {
      for (int x = 0; x < kTextureWidth; ++x) {
        const float u = (static_cast<float>(x) + 0.5f) / kTextureWidth;
        const float v = (static_cast<float>(y) + 0.5f) / kTextureHeight;
        // The middle column, u = 0.5, looks along -z and u = 0.75 along +x; v near 0 gives y near
        // -1, the bottom pole.
        const float around = (u - 0.5f) * 2.0f * engine::mathf::kPi;
        const float theta = v * engine::mathf::kPi;
        const Vector3 d(std::sin(around) * std::sin(theta), -std::cos(theta),
                        -std::cos(around) * std::sin(theta));
        t.setPixel(x, y, colourAt(look, d));
      }
    }
  });
  texture->setMipmaps(true);
  return texture;
}

std::shared_ptr<engine::Sprite> BallTexture::picture(const BallLook& look, int pixels) {
  auto texture = engine::Texture::create(pixels, pixels);
  texture->setWrap(engine::Texture::Wrap::Clamp);
  const Vector3 light = Vector3(-0.5f, 0.6f, 0.65f).normalized();
  // One pixel is left free round the ball: 128 pixels give a radius of 63. The size must be above
  // 2 for this to stay positive.
  const float radius = pixels * 0.5f - 1.0f;
  for (int y = 0; y < pixels; ++y) {
    for (int x = 0; x < pixels; ++x) {
      const float px = (x + 0.5f - pixels * 0.5f) / radius;
      const float py = (y + 0.5f - pixels * 0.5f) / radius;
      const float r2 = px * px + py * py;
      if (r2 >= 1.0f) continue;
      const Vector3 normal(px, py, std::sqrt(1.0f - r2));
      // Turned a little so the picture shows patches and band, not a pole.
      const Vector3 surface(normal.x * 0.94f + normal.z * 0.34f, normal.y,
                            normal.z * 0.94f - normal.x * 0.34f);
      // Light uses the unturned normal, so the highlight stays at the upper left however the
      // pattern is turned.
      const float diffuse = 0.45f + 0.55f * std::max(0.0f, Vector3::dot(normal, light));
      const float shine = std::pow(std::max(0.0f, Vector3::dot(normal, light)), 24.0f) * 0.35f;
      Color c = colourAt(look, surface) * Color(diffuse, diffuse, diffuse, 1.0f);
      c = Color::lerp(c, Color::white(), shine);
      // Distance to the rim in pixels plus a half: 0.5 at the rim, solid from half a pixel
      // inwards.
      c.a = std::clamp((1.0f - std::sqrt(r2)) * radius + 0.5f, 0.0f, 1.0f);
      texture->setPixel(x, y, c);
    }
  }
  return engine::Sprite::create(texture, {0, 0, float(pixels), float(pixels)}, {0.5f, 0.5f}, float(pixels));
}

}  // namespace art
