#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Vector3.h"

namespace engine {

// Pushes the rigid body on its object with the same forces and torques at every fixed step.
class ConstantForce : public Behaviour {
 public:
  ConstantForce() = default;
  ConstantForce(const ConstantForce&) = default;

  // Force in world space, in newtons.
  Vector3 force;
  // Force in the body's own axes, in newtons.
  Vector3 relativeForce;
  // Torque in world space, in newton metres.
  Vector3 torque;
  // Torque in the body's own axes, in newton metres.
  Vector3 relativeTorque;

  // Gives this step's forces to the rigid body on this object, if there is one.
  void apply();

  // Pushes at every fixed step while enabled.
  void onEnable() override;
  void onDisable() override;
};

}  // namespace engine
