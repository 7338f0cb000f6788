/*
 * Registers with the physics scene while enabled, and turns each apply() call into four pushes on
 * the object's rigid body, two along world axes and two along the body's own.
 */
#include "engine/physics/ConstantForce.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/ComponentSupport.h"
#include "engine/physics/internal/PhysicsScene.h"

namespace engine {

void ConstantForce::apply() {
  Rigidbody* body = getComponent<Rigidbody>();
  if (!body) return;
  // Default mode: 10 N on 2 kg over 0.02 s adds 0.1 m/s.
  body->addForce(force);
  body->addRelativeForce(relativeForce);
  body->addTorque(torque);
  body->addRelativeTorque(relativeTorque);
}

void ConstantForce::onEnable() {
  if (internal::PhysicsScene* physics = internal::currentScene()) physics->addConstantForce(*this);
}

void ConstantForce::onDisable() {
  if (internal::PhysicsScene* physics = internal::currentScene()) physics->removeConstantForce(*this);
}

}  // namespace engine
