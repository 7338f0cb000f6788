#pragma once

#include <cmath>

#include "engine/core/Vector2.h"

namespace engine {

// A 2D affine map from a screen element's layout space to screen pixels: scale, rotation, translation.
struct Affine2 {
  Vector2 xAxis{1.0f, 0.0f};
  Vector2 yAxis{0.0f, 1.0f};
  Vector2 origin{0.0f, 0.0f};

  // A uniform scale about the origin.
  static Affine2 scaling(float s) { return {{s, 0.0f}, {0.0f, s}, {0.0f, 0.0f}}; }
  // Scales by `scale` and turns by `degrees` (counter-clockwise) about `pivot`.
  static Affine2 about(Vector2 pivot, Vector2 scale, float degrees) {
    const float radians = degrees * mathf::kDeg2Rad;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    Affine2 m{{c * scale.x, s * scale.x}, {-s * scale.y, c * scale.y}, {0.0f, 0.0f}};
    m.origin = pivot - m.applyVector(pivot);
    return m;
  }

  Vector2 apply(Vector2 p) const { return origin + applyVector(p); }
  // The linear part only: for directions and sizes.
  Vector2 applyVector(Vector2 v) const { return xAxis * v.x + yAxis * v.y; }
  // This map after `inner`: (a * b).apply(p) == a.apply(b.apply(p)).
  Affine2 operator*(const Affine2& inner) const {
    return {applyVector(inner.xAxis), applyVector(inner.yAxis), apply(inner.origin)};
  }
  // The map back; a map that squashes everything to a line gives the identity.
  // False when the map squashes the plane onto a line or a point (an element scaled to zero): nothing
  // maps back, and what it places covers no pixels.
  bool invertible() const { return std::fabs(determinant()) >= 1e-12f; }
  // The inverse; the identity for a map that is not invertible.
  Affine2 inverse() const {
    const float det = determinant();
    if (!invertible()) return {};
    Affine2 m{{yAxis.y / det, -xAxis.y / det}, {-yAxis.x / det, xAxis.x / det}, {0.0f, 0.0f}};
    m.origin = -m.applyVector(origin);
    return m;
  }
  // How the map scales areas (negative where it mirrors).
  float determinant() const { return xAxis.x * yAxis.y - yAxis.x * xAxis.y; }
  // True when rectangles stay axis-aligned (no rotation).
  bool isAxisAligned() const { return xAxis.y == 0.0f && yAxis.x == 0.0f; }
  // Screen pixels per layout unit upward, the size texts are rasterised at.
  float verticalScale() const { return yAxis.magnitude(); }
};

}  // namespace engine
