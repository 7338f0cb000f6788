#pragma once

#include <algorithm>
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

  // Halves round up, as std::lround rounds these steps, and NaN gives 0. Done without a library call:
  // painting a picture converts every channel of every pixel, and the call was most of the painting.
  static std::uint8_t toByte(float channel) {
    const float steps = std::clamp(channel, 0.0f, 1.0f) * 255.0f;
    if (!(steps > 0.0f)) return 0;
    const auto whole = static_cast<std::uint8_t>(steps);
    // Exact: the whole part of a float this small is itself a float.
    return steps - static_cast<float>(whole) >= 0.5f ? static_cast<std::uint8_t>(whole + 1) : whole;
  }
};

}  // namespace engine
