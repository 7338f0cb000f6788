#pragma once

#include "engine/core/Vector3.h"

namespace engine {

// One point where two colliders touch, seen from one of them.
struct ContactPoint {
  // World position, midway between the two surfaces.
  Vector3 point;
  // Unit normal pointing from the other collider toward this one: the way this side is pushed.
  Vector3 normal;
  // Distance between the surfaces along the normal; negative while they overlap.
  float separation = 0.0f;
};

}  // namespace engine
