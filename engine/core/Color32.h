#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/Color.h"

namespace engine {

// A colour as four 8-bit channels (0 to 255), as textures store their pixels.
struct Color32 {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 255;

  constexpr bool operator==(const Color32&) const = default;

  // Each channel of `color`, clamped to 0..1, at the nearest of the 256 steps.
  static Color32 fromColor(Color color) {
    return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
  }
  constexpr Color toColor() const { return Color::fromBytes(r, g, b, a); }

  static std::uint8_t toByte(float channel) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
  }
};

}  // namespace engine
