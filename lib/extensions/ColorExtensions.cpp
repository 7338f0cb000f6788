/*
 * Derives new colours from given ones, converts them to and from float arrays and HSL, and applies
 * them to textures and images. The contrast colour goes through HSL and back, while the inverses
 * work on each channel directly. Colours are passed by value, so the caller's own stay unchanged.
 */
#include "lib/extensions/ColorExtensions.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"

namespace lib {

using engine::Color;

Color WithR(Color c, float r) {
  return {r, c.g, c.b, c.a};
}
Color WithG(Color c, float g) {
  return {c.r, g, c.b, c.a};
}
Color WithB(Color c, float b) {
  return {c.r, c.g, b, c.a};
}
Color WithA(Color c, float a) {
  return {c.r, c.g, c.b, a};
}

Color Desaturated(Color c, int power) {
  // With power 2 a channel of 0.2 goes to 0.6, then 0.8; zero or a negative power changes nothing.
  for (int i = 0; i < power; ++i) {
    c.r += (1.0f - c.r) * 0.5f;
    c.g += (1.0f - c.g) * 0.5f;
    c.b += (1.0f - c.b) * 0.5f;
  }
  return c;
}

bool Approximately(Color c, Color o) {
  constexpr float kTolerance = 0.01f;
  return std::fabs(c.r - o.r) < kTolerance && std::fabs(c.g - o.g) < kTolerance &&
         std::fabs(c.b - o.b) < kTolerance && std::fabs(c.a - o.a) < kTolerance;
}

std::vector<float> AsFloatArray(Color c) {
  return {c.r, c.g, c.b, c.a};
}

Color AsColor(const std::vector<float>& array) {
  if (array.size() < 3) {
    throw std::invalid_argument(fmt::format("A colour needs 3 or 4 values, not {}", array.size()));
  }
  return {array[0], array[1], array[2], array.size() > 3 ? array[3] : 1.0f};
}

void GetHSL(Color c, float& h, float& s, float& l) {
  const float max = std::max({c.r, c.g, c.b});
  const float min = std::min({c.r, c.g, c.b});
  l = (max + min) * 0.5f;
  // Greys leave here, before d would be a zero divisor; black and white would also make the
  // saturation's divisor zero.
  if (max == min) {
    h = 0.0f;
    s = 0.0f;
    return;
  }
  const float d = max - min;
  s = l > 0.5f ? d / (2.0f - max - min) : d / (max + min);
  if (max == c.r) {
    // Adding 6 keeps the hue from going negative: (1, 0, 0.5) gives -0.5 + 6 = 5.5, which is 0.917
    // after the division by 6.
    h = (c.g - c.b) / d + (c.g < c.b ? 6.0f : 0.0f);
  } else if (max == c.g) {
    h = (c.b - c.r) / d + 2.0f;
  } else {
    h = (c.r - c.g) / d + 4.0f;
  }
  h /= 6.0f;
}

namespace {

// Channel value at hue t, wrapped by at most one turn: it climbs from p to q over the first sixth,
// holds q until half, falls back by two thirds, then stays at p.
float hueToChannel(float p, float q, float t) {
  if (t < 0.0f) t += 1.0f;
  if (t > 1.0f) t -= 1.0f;
  if (t < 1.0f / 6.0f) return p + (q - p) * 6.0f * t;
  if (t < 0.5f) return q;
  if (t < 2.0f / 3.0f) return p + (q - p) * (2.0f / 3.0f - t) * 6.0f;
  return p;
}

float wrappedBelowOne(float v) {
  return v >= 1.0f ? v - 1.0f : v;
}

}  // namespace

Color ColorFromHSL(float h, float s, float l) {
  if (s == 0.0f) return {l, l, l, 1.0f};
  const float q = l < 0.5f ? l * (1.0f + s) : l + s - l * s;
  const float p = 2.0f * l - q;
  return {hueToChannel(p, q, h + 1.0f / 3.0f), hueToChannel(p, q, h), hueToChannel(p, q, h - 1.0f / 3.0f),
          1.0f};
}

Color HighContrast(Color c) {
  float h = 0.0f;
  float s = 0.0f;
  float l = 0.0f;
  GetHSL(c, h, s, l);
  // Both values wrap round: dark red (0.5, 0, 0) has hue 0 and lightness 0.25, so it becomes hue
  // 0.5 at 0.75, the light cyan (0.5, 1, 1).
  return ColorFromHSL(wrappedBelowOne(h + 0.5f), s, wrappedBelowOne(l + 0.5f));
}

Color Inverse(Color c) {
  return {1.0f - c.r, 1.0f - c.g, 1.0f - c.b, c.a};
}

std::shared_ptr<engine::Texture> Inverse(const engine::Texture& texture) {
  // A new texture rather than a copy: a copy would share the source's identity in the renderer's caches.
  auto inverse = engine::Texture::create(texture.width(), texture.height());
  inverse->setFilter(texture.filter());
  inverse->setWrap(texture.wrap());
  inverse->setMipmaps(texture.mipmaps());
  std::vector<std::uint8_t>& bytes = inverse->mutableBytes();
  bytes = texture.bytes();
  // Every fourth byte is alpha, which stays.
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (i % 4 != 3) bytes[i] = static_cast<std::uint8_t>(255 - bytes[i]);
  }
  inverse->setName(texture.name() + " (inverse)");
  inverse->markChanged();
  return inverse;
}

void SetSpriteNullable(engine::Image& image, std::shared_ptr<engine::Sprite> sprite) {
  // The colour is chosen before the move below, which leaves the pointer empty.
  image.setColor(sprite ? Color::white() : Color::clear());
  image.setSprite(std::move(sprite));
}

}  // namespace lib
