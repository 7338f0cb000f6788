#pragma once

#include <string>

#include "engine/core/Reflection.h"
#include "engine/core/Vector3.h"

namespace lib {

// A 3D vector that serialises as three floats named "x", "y" and "z".
class SeriV3 {
 public:
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  SeriV3() = default;
  explicit SeriV3(engine::Vector3 v) : x(v.x), y(v.y), z(v.z) {}
  operator engine::Vector3() const { return v3(); }  // NOLINT(google-explicit-constructor): used as a vector.

  engine::Vector3 v3() const { return {x, y, z}; }
  SeriV3 operator*(float s) const { return SeriV3(v3() * s); }
  // "[x=1, y=2.5, z=0]".
  std::string ToString() const;

  static void reflect(engine::TypeBuilder<SeriV3>& type);
};

}  // namespace lib
