#pragma once

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Vector2.h"

namespace engine {

// A 3D vector in world conventions: y up, z forward, x right.
struct Vector3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  constexpr Vector3() = default;
  constexpr Vector3(float xIn, float yIn, float zIn) : x(xIn), y(yIn), z(zIn) {}
  constexpr explicit Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}

  static constexpr Vector3 zero() { return {0, 0, 0}; }
  static constexpr Vector3 one() { return {1, 1, 1}; }
  static constexpr Vector3 up() { return {0, 1, 0}; }
  static constexpr Vector3 down() { return {0, -1, 0}; }
  static constexpr Vector3 forward() { return {0, 0, 1}; }
  static constexpr Vector3 back() { return {0, 0, -1}; }
  static constexpr Vector3 right() { return {1, 0, 0}; }
  static constexpr Vector3 left() { return {-1, 0, 0}; }

  constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vector3& operator+=(Vector3 o) { return *this = *this + o; }
  Vector3& operator-=(Vector3 o) { return *this = *this - o; }
  Vector3& operator*=(float s) { return *this = *this * s; }
  Vector3& operator/=(float s) { return *this = *this / s; }
  constexpr bool operator==(const Vector3&) const = default;
  float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
  float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }

  constexpr Vector2 xy() const { return {x, y}; }
  float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
  constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
  // The unit vector in this direction, or zero for a vector too short to have one.
  Vector3 normalized() const {
    const float m = magnitude();
    return m > mathf::kEpsilon ? *this / m : zero();
  }
  void normalize() { *this = normalized(); }

  static constexpr float dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  static constexpr Vector3 cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static float distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
  static Vector3 lerp(Vector3 a, Vector3 b, float t) { return lerpUnclamped(a, b, mathf::clamp01(t)); }
  static constexpr Vector3 lerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
  static Vector3 moveTowards(Vector3 current, Vector3 target, float maxDelta) {
    const Vector3 delta = target - current;
    const float dist = delta.magnitude();
    if (dist <= maxDelta || dist == 0.0f) return target;
    return current + delta / dist * maxDelta;
  }
  static constexpr Vector3 scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  // Each component by std::fmin's and std::fmax's rules (a NaN gives way to a number), written out so
  // that bounds over many vertices need no library call per component.
  static constexpr Vector3 min(Vector3 a, Vector3 b) {
    return {lesser(a.x, b.x), lesser(a.y, b.y), lesser(a.z, b.z)};
  }
  static constexpr Vector3 max(Vector3 a, Vector3 b) {
    return {greater(a.x, b.x), greater(a.y, b.y), greater(a.z, b.z)};
  }
  static Vector3 clampMagnitude(Vector3 v, float maxLength) {
    return v.sqrMagnitude() > maxLength * maxLength ? v.normalized() * maxLength : v;
  }
  static Vector3 project(Vector3 v, Vector3 onNormal) {
    const float sqr = onNormal.sqrMagnitude();
    return sqr < mathf::kEpsilon * mathf::kEpsilon ? zero() : onNormal * (dot(v, onNormal) / sqr);
  }
  static Vector3 projectOnPlane(Vector3 v, Vector3 planeNormal) { return v - project(v, planeNormal); }
  static Vector3 reflect(Vector3 direction, Vector3 normal) {
    return direction - normal * (2.0f * dot(direction, normal));
  }
  // The unsigned angle between two directions in degrees, 0 to 180.
  static float angle(Vector3 from, Vector3 to);
  // The angle from `from` to `to` in degrees, signed by the turn around `axis`.
  static float signedAngle(Vector3 from, Vector3 to, Vector3 axis);
  // Turns current toward target by at most maxRadians and changes its length by at most maxMagnitude.
  static Vector3 rotateTowards(Vector3 current, Vector3 target, float maxRadians, float maxMagnitude);
  static Vector3 slerp(Vector3 a, Vector3 b, float t);
  static Vector3 smoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                            float deltaTime);

 private:
  static constexpr float lesser(float a, float b) { return b < a ? b : (a == a ? a : b); }
  static constexpr float greater(float a, float b) { return b > a ? b : (a == a ? a : b); }
};

constexpr Vector3 operator*(float s, Vector3 v) {
  return v * s;
}

}  // namespace engine
