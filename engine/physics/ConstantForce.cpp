#include "engine/physics/ConstantForce.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/PhysicsScene.h"

namespace engine {

void ConstantForce::apply() {
  Rigidbody* body = getComponent<Rigidbody>();
  if (!body) return;
  body->addForce(force);
  body->addRelativeForce(relativeForce);
  body->addTorque(torque);
  body->addRelativeTorque(relativeTorque);
}

void ConstantForce::onEnable() {
  if (PhysicsWorld::exists()) PhysicsWorld::current().scene().addConstantForce(*this);
}

void ConstantForce::onDisable() {
  if (PhysicsWorld::exists()) PhysicsWorld::current().scene().removeConstantForce(*this);
}

}  // namespace engine
