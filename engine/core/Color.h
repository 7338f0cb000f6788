/*
 * Colour arithmetic done component by component, with alpha treated like the other three. Results
 * are not clamped, so sums can pass 1 and differences can fall below 0; only lerp limits its
 * input.
 */
#pragma once

#include <cstdint>

#include "engine/core/Mathf.h"

namespace engine {

// A linear RGBA colour with components in [0, 1].
struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 1.0f;

  constexpr Color() = default;
  constexpr Color(float rIn, float gIn, float bIn, float aIn = 1.0f) : r(rIn), g(gIn), b(bIn), a(aIn) {}
  // Dividing by 255 rather than 256 makes a full byte exactly 1; 51 becomes 0.2.
  static constexpr Color fromBytes(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }

  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
  static constexpr Color red() { return {1, 0, 0, 1}; }
  static constexpr Color green() { return {0, 1, 0, 1}; }
  static constexpr Color blue() { return {0, 0, 1, 1}; }
  static constexpr Color yellow() { return {1, 0.92f, 0.016f, 1}; }
  static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }

  // Alpha scales too: opaque white times 0.5 is also half transparent.
  constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  // Compares floats exactly, so colours reached by different arithmetic may differ.
  constexpr bool operator==(const Color&) const = default;

  constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
  static Color lerp(Color a, Color b, float t) {
    // Keeps the blend between the two ends: a t of 3 counts as 1 and gives b.
    t = mathf::clamp01(t);
    return a + (b - a) * t;
  }
  // Perceived brightness.
  constexpr float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
};

}  // namespace engine
