#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/RigidbodyConstraints.h"

namespace engine {

namespace internal {
class PhysicsScene;
}  // namespace internal

// Puts its object under physics: a dynamic body is moved by gravity, forces and contacts and writes its
// pose back to the transform; a kinematic body follows its transform and pushes dynamic bodies aside.
// The colliders on its object and on children without a body of their own make up its shape.
class Rigidbody : public Behaviour {
 public:
  // The cap on angular speed a new body gets, in radians per second.
  static constexpr float kDefaultMaxAngularVelocity = 7.0f;
  // The smallest mass a body takes; asking for less is bad data.
  static constexpr float kMinimumMass = 1e-7f;

  Rigidbody() = default;
  Rigidbody(const Rigidbody&) = default;

  // Mass in kilograms, spread over the colliders by their volume.
  float mass() const { return mass_; }
  void setMass(float mass);
  // Linear damping: each step the velocity is multiplied by 1 / (1 + drag * step).
  float drag() const { return drag_; }
  void setDrag(float drag);
  // Angular damping, applied to the angular velocity the same way.
  float angularDrag() const { return angularDrag_; }
  void setAngularDrag(float angularDrag);
  // Whether the world's gravity pulls the body.
  bool useGravity() const { return useGravity_; }
  void setUseGravity(bool useGravity) { useGravity_ = useGravity; }
  // A kinematic body follows its transform; forces, gravity and contacts do not move it.
  bool isKinematic() const { return isKinematic_; }
  void setKinematic(bool kinematic);
  // World axes the body may not move along or turn about.
  RigidbodyConstraints constraints() const { return constraints_; }
  void setConstraints(RigidbodyConstraints constraints);
  // The angular speed the body is held under after every force and contact, radians per second.
  float maxAngularVelocity() const { return maxAngularVelocity_; }
  void setMaxAngularVelocity(float radiansPerSecond);

  // Metres per second; for a kinematic body, how its transform moved over the last step.
  Vector3 velocity() const;
  void setVelocity(Vector3 velocity);
  // Radians per second about each world axis.
  Vector3 angularVelocity() const;
  void setAngularVelocity(Vector3 angularVelocity);

  // The pose of the body itself (the transform's until the next step if code moved the transform).
  Vector3 position() const;
  Quaternion rotation() const;
  // Teleports the body and its transform.
  void setPosition(Vector3 position);
  void setRotation(Quaternion rotation);

  // Forces in world space and in the body's own axes; they act on the next fixed step.
  void addForce(Vector3 force, ForceMode mode = ForceMode::Force);
  void addRelativeForce(Vector3 force, ForceMode mode = ForceMode::Force);
  void addTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
  void addRelativeTorque(Vector3 torque, ForceMode mode = ForceMode::Force);

  // A sleeping body is not simulated until something touches it, pushes it or wakes it.
  void sleep();
  void wakeUp();
  bool isSleeping() const;

  // The body joins the simulation when enabled; out of it, its colliders are plain colliders.
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  // The physics world reads the settings and keeps the velocities here while the body is out of it.
  friend class internal::PhysicsScene;

  // Tells the physics that the kind, mass or constraints changed: it looks at them only then.
  void settingsChanged();

  float mass_ = 1.0f;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
  float maxAngularVelocity_ = kDefaultMaxAngularVelocity;
  // The velocities the body takes when it joins the simulation, and keeps while it is out of it.
  Vector3 velocity_;
  Vector3 angularVelocity_;
};

}  // namespace engine
