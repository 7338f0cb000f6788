#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactPoint.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

// A touch between two colliders, as told to one side: everything here describes the other side,
// except `thisCollider`.
struct Contact {
  // The collider of the side receiving the event (useful to a body that has several).
  Ref<Collider> thisCollider;
  // The other collider.
  Ref<Collider> collider;
  // The other collider's rigid body, empty for a plain collider.
  Ref<Rigidbody> rigidbody;
  // The other side's object: its rigid body's object when it has one, else its collider's.
  Ref<GameObject> gameObject;
  // Where they touch, with normals pointing toward this side; empty on exit.
  std::vector<ContactPoint> contacts;
  // Velocity of the other side minus the velocity of this side, as they met.
  Vector3 relativeVelocity;
};

}  // namespace engine
