#pragma once

#include <array>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace engine {

// A 4 x 4 matrix, column-major as OpenGL reads it: m[column * 4 + row].
struct Matrix4 {
  std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  static Matrix4 identity() { return {}; }
  static Matrix4 translation(Vector3 t);
  static Matrix4 scale(Vector3 s);
  static Matrix4 rotation(Quaternion q);
  static Matrix4 trs(Vector3 t, Quaternion r, Vector3 s);
  // A right-handed perspective projection looking down -z, with the vertical field of view in degrees.
  static Matrix4 perspective(float fovYDegrees, float aspect, float near, float far);
  static Matrix4 orthographic(float left, float right, float bottom, float top, float near, float far);

  float& at(int row, int column) { return m[column * 4 + row]; }
  float at(int row, int column) const { return m[column * 4 + row]; }

  Matrix4 operator*(const Matrix4& o) const;
  Vector3 multiplyPoint(Vector3 p) const;  // with the perspective divide
  Vector3 multiplyPoint3x4(Vector3 p) const;
  Vector3 multiplyVector(Vector3 v) const;
  Matrix4 inverse() const;
  Matrix4 transposed() const;
};

}  // namespace engine
