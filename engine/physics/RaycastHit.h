#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

// Where a ray met a collider.
struct RaycastHit {
  // World position of the hit on the collider's surface.
  Vector3 point;
  // Unit surface normal at the hit, facing the ray's origin.
  Vector3 normal;
  // Distance from the ray's origin to the hit.
  float distance = 0.0f;
  Ref<Collider> collider;
  // The collider's rigid body, empty for a plain collider.
  Ref<Rigidbody> rigidbody;
  // The rigid body's transform when there is one, else the collider's.
  Ref<Transform> transform;
};

}  // namespace engine
