#pragma once

#include <cmath>

#include "engine/core/Matrix4.h"
#include "engine/core/Vector3.h"

namespace engine {

// An axis-aligned box in world space, given by its centre and its half sizes.
struct Bounds {
  Vector3 center;
  Vector3 extents;

  static constexpr Bounds fromCenterSize(Vector3 center, Vector3 size) { return {center, size * 0.5f}; }
  static constexpr Bounds fromMinMax(Vector3 min, Vector3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }

  constexpr Vector3 size() const { return extents * 2.0f; }
  constexpr Vector3 min() const { return center - extents; }
  constexpr Vector3 max() const { return center + extents; }
  void setMinMax(Vector3 lo, Vector3 hi) { *this = fromMinMax(lo, hi); }
  // Grows the box to hold the point.
  void encapsulate(Vector3 point) { setMinMax(Vector3::min(min(), point), Vector3::max(max(), point)); }
  // Grows the box to hold another box.
  void encapsulate(const Bounds& other) { setMinMax(Vector3::min(min(), other.min()), Vector3::max(max(), other.max())); }
  // True when the point lies inside or on the box.
  bool contains(Vector3 p) const {
    const Vector3 lo = min();
    const Vector3 hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
  }
  // True when the two boxes overlap or touch.
  bool intersects(const Bounds& o) const {
    return std::fabs(center.x - o.center.x) <= extents.x + o.extents.x &&
           std::fabs(center.y - o.center.y) <= extents.y + o.extents.y &&
           std::fabs(center.z - o.center.z) <= extents.z + o.extents.z;
  }
  // The axis-aligned box around this box moved by a transform matrix.
  Bounds transformed(const Matrix4& matrix) const {
    Bounds result;
    result.center = matrix.multiplyPoint3x4(center);
    for (int row = 0; row < 3; ++row) {
      result.extents[row] = std::fabs(matrix.at(row, 0)) * extents.x + std::fabs(matrix.at(row, 1)) * extents.y +
                            std::fabs(matrix.at(row, 2)) * extents.z;
    }
    return result;
  }
};

}  // namespace engine
