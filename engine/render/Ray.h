#pragma once

#include "engine/core/Vector3.h"

namespace engine {

// A half-line from an origin along a unit direction: what a screen point picks in the world.
struct Ray {
  Vector3 origin;
  Vector3 direction{0, 0, 1};

  constexpr Ray() = default;
  Ray(Vector3 originIn, Vector3 directionIn) : origin(originIn), direction(directionIn.normalized()) {}

  // The point `distance` along the ray.
  Vector3 getPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
