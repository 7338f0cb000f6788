#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "engine/core/Vector3.h"

namespace lib {

// A point or size on an integer grid.
class IntV3 {
 public:
  int x = 0;
  int y = 0;
  int z = 0;

  constexpr IntV3() = default;
  constexpr IntV3(int xIn, int yIn, int zIn) : x(xIn), y(yIn), z(zIn) {}
  // Each component rounded to the nearest whole number.
  IntV3(float xIn, float yIn, float zIn);
  // Rounds, like the three-float form.
  IntV3(engine::Vector3 v);  // NOLINT(google-explicit-constructor): the grid takes float points as they come.
  explicit operator engine::Vector3() const { return {float(x), float(y), float(z)}; }

  static constexpr IntV3 zero() { return {0, 0, 0}; }
  static constexpr IntV3 one() { return {1, 1, 1}; }
  static constexpr IntV3 up() { return {0, 1, 0}; }
  static constexpr IntV3 right() { return {1, 0, 0}; }
  static constexpr IntV3 forward() { return {0, 0, 1}; }

  constexpr IntV3 operator+(IntV3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr IntV3 operator-(IntV3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr IntV3 operator-() const { return {-x, -y, -z}; }
  constexpr IntV3 operator*(int s) const { return {x * s, y * s, z * s}; }
  constexpr engine::Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr engine::Vector3 operator*(engine::Vector3 v) const { return {x * v.x, y * v.y, z * v.z}; }
  constexpr bool operator==(const IntV3&) const = default;

  int GetHashCode() const { return x ^ y ^ z; }
  // "(x,y,z)".
  std::string ToString() const;

  // 0 <= each component < the range's.
  bool Within(IntV3 range) const;
  // At least two coordinates equal: both points lie on one axis-parallel line.
  bool OrthogonalTo(IntV3 o) const;
  // |x| + |y| + |z|: a city-block length, not a squared one.
  int sqrMagnitude() const;
  // The sign (-1, 0, 1) of each component.
  IntV3 normalized() const;
  void Normalize() { *this = normalized(); }
  constexpr IntV3 flattened() const { return {x, 0, z}; }
  constexpr IntV3 WithX(int v) const { return {v, y, z}; }
  constexpr IntV3 WithY(int v) const { return {x, v, z}; }
  constexpr IntV3 WithZ(int v) const { return {x, y, v}; }

  // Calls fn for every point from origin to origin + size, both ends included on every axis, x
  // outermost and z innermost. A negative size component counts from origin + size instead.
  static void ForEachInCube(IntV3 origin, IntV3 size, const std::function<void(IntV3)>& fn);
};

}  // namespace lib

template <>
struct std::hash<lib::IntV3> {
  std::size_t operator()(const lib::IntV3& v) const { return std::size_t(v.GetHashCode()); }
};
