/*
 * Does two-component arithmetic on plain values: the operators return new vectors, and the
 * compound forms are built on them and assign the result. Functions that need a direction check
 * for a length at or near zero before they divide, whereas operator/ divides by whatever it is
 * given.
 */
#pragma once

#include <cmath>

#include "engine/core/Mathf.h"

namespace engine {

// A 2D vector: screen positions, stick directions, texture coordinates.
struct Vector2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vector2() = default;
  constexpr Vector2(float xIn, float yIn) : x(xIn), y(yIn) {}

  static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
  static constexpr Vector2 one() { return {1.0f, 1.0f}; }
  static constexpr Vector2 up() { return {0.0f, 1.0f}; }
  static constexpr Vector2 right() { return {1.0f, 0.0f}; }

  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
  Vector2& operator+=(Vector2 o) { return *this = *this + o; }
  Vector2& operator-=(Vector2 o) { return *this = *this - o; }
  Vector2& operator*=(float s) { return *this = *this * s; }
  // Compares the components exactly, with no tolerance, so results that differ only by rounding
  // are unequal.
  constexpr bool operator==(const Vector2&) const = default;

  float magnitude() const { return std::sqrt(x * x + y * y); }
  constexpr float sqrMagnitude() const { return x * x + y * y; }
  // The unit vector in this direction, or zero for a vector too short to have one.
  Vector2 normalized() const {
    const float m = magnitude();
    return m > mathf::kEpsilon ? *this / m : zero();
  }
  void normalize() { *this = normalized(); }

  static constexpr float dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static float distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
  static Vector2 lerp(Vector2 a, Vector2 b, float t) { return lerpUnclamped(a, b, mathf::clamp01(t)); }
  // Values of t outside 0 to 1 run past the ends: 1.5 between (0,0) and (2,0) gives (3,0).
  static constexpr Vector2 lerpUnclamped(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
  static Vector2 moveTowards(Vector2 current, Vector2 target, float maxDelta) {
    const Vector2 delta = target - current;
    const float dist = delta.magnitude();
    // Returns the target itself rather than overshoot; the zero check also prevents 0/0 when
    // maxDelta is negative. From (0,0) to (3,4) with maxDelta 2, the distance of 5 gives
    // (1.2,1.6).
    if (dist <= maxDelta || dist == 0.0f) return target;
    return current + delta / dist * maxDelta;
  }
  static constexpr Vector2 scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
  static Vector2 clampMagnitude(Vector2 v, float maxLength) {
    // Comparing squares saves a root for vectors already short enough; (3,4) with maxLength 2.5
    // becomes (1.5,2).
    return v.sqrMagnitude() > maxLength * maxLength ? v.normalized() * maxLength : v;
  }
  // The unsigned angle between two directions in degrees, 0 to 180.
  static float angle(Vector2 from, Vector2 to);
};

constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

}  // namespace engine
