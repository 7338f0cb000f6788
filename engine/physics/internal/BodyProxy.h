#pragma once

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/physics/RigidbodyConstraints.h"

namespace engine {
class Rigidbody;
class Transform;
}  // namespace engine

namespace engine::internal {

struct ColliderProxy;

// The Bullet side of one enabled rigid body. A dynamic body is one Bullet rigid body: with one solid
// collider it takes that collider's shape (Bullet sweeps only convex shapes for continuous collision
// detection), with none or several a compound of them. A kinematic body has no Bullet object of its
// own: its colliders are kinematic objects that follow their transforms.
struct BodyProxy {
  ObjectId body;
  Rigidbody* component = nullptr;
  // The component's transform, its own for life.
  Transform* transform = nullptr;
  // The velocity the body met this step's contacts with: the dynamic body's before the solver, the
  // kinematic body's from its transform's motion. Near the top, with what the step reads of every
  // kinematic body: every touch of the body reads the fields above.
  Vector3 stepVelocity;
  Vector3 stepAngularVelocity;
  // Kinematic bodies only: the pose at the last step, and the transform's placement revision then:
  // unchanged, the body stood still.
  Vector3 previousPosition;
  Quaternion previousRotation;
  std::uint64_t measuredRevision = ~std::uint64_t{0};
  bool dynamic = true;
  // The component's kind, mass or constraints changed since the last refresh (a new body counts).
  bool settingsDue = true;

  // Dynamic bodies only. The compound is null while the body uses its one collider's shape.
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btRigidBody> rigid;
  // Solid colliders, in compound child order.
  std::vector<ColliderProxy*> children;
  // From the object's frame to the centre-of-mass frame Bullet simulates.
  btTransform principal = btTransform::getIdentity();
  bool shapeDirty = true;
  float builtMass = 0.0f;
  RigidbodyConstraints builtConstraints = RigidbodyConstraints::None;
  float maxAngularVelocity = 0.0f;
  // The object's pose as last written to or read from its transform: another pose means code moved it.
  Vector3 writtenPosition;
  Quaternion writtenRotation;
  // The transform's placement revision at that time: unchanged, nobody moved the object.
  std::uint64_t writtenRevision = ~std::uint64_t{0};
  // Forces and torques for the next step, which Bullet's solver applies (so a bounce sees the speed
  // of the impact, not that speed plus this step's push), and velocity changes applied before it.
  Vector3 pendingForce;
  Vector3 pendingTorque;
  Vector3 pendingVelocity;
  Vector3 pendingAngularVelocity;
};

}  // namespace engine::internal
