#pragma once

namespace engine {

// How a force or torque given to a rigid body changes its velocity over the next fixed step.
enum class ForceMode {
  Force,           // a force in newtons: dv = F / m * step
  Acceleration,    // an acceleration, whatever the mass: dv = a * step
  Impulse,         // an impulse in newton seconds: dv = F / m
  VelocityChange,  // a change of velocity, whatever the mass: dv = F
};

}  // namespace engine
