/*
 * Holds a body's settings and routes everything that moves it to the current physics scene.
 * Setters store their value in the component; those for mass, kind and constraints also notify the
 * scene, which looks at them only then. Velocity and pose calls ask the scene when there is one
 * and otherwise fall back on the component's fields or its transform. Forces have no such
 * fallback.
 */
#include "engine/physics/Rigidbody.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/internal/ComponentSupport.h"
#include "engine/physics/internal/PhysicsScene.h"

namespace engine {

void Rigidbody::setMass(float mass) {
  // Written as a negated >= so that NaN, which fails every comparison, is also replaced by the
  // minimum.
  if (!(mass >= kMinimumMass)) {
    log::warning("Rigidbody: a mass of " + std::to_string(mass) + " is raised to the smallest mass");
    mass = kMinimumMass;
  }
  mass_ = mass;
  settingsChanged();
}

void Rigidbody::setDrag(float drag) {
  // No settingsChanged() here: drag is not among the settings the scene waits to be told about.
  drag_ = internal::notNegative(drag, "Rigidbody", "drag");
}

void Rigidbody::setAngularDrag(float angularDrag) {
  angularDrag_ = internal::notNegative(angularDrag, "Rigidbody", "angular drag");
}

void Rigidbody::setKinematic(bool kinematic) {
  isKinematic_ = kinematic;
  settingsChanged();
}

void Rigidbody::setConstraints(RigidbodyConstraints constraints) {
  constraints_ = constraints;
  settingsChanged();
}

void Rigidbody::settingsChanged() {
  // With no scene there is nobody to tell, but the new value stays in the component.
  if (internal::PhysicsScene* physics = internal::currentScene()) physics->bodyChanged(*this);
}

void Rigidbody::setMaxAngularVelocity(float radiansPerSecond) {
  maxAngularVelocity_ = internal::notNegative(radiansPerSecond, "Rigidbody", "maximum angular velocity");
}

Vector3 Rigidbody::velocity() const {
  internal::PhysicsScene* physics = internal::currentScene();
  return physics ? physics->velocity(*this) : velocity_;
}

void Rigidbody::setVelocity(Vector3 velocity) {
  if (internal::PhysicsScene* physics = internal::currentScene()) {
    physics->setVelocity(*this, velocity);
  } else {
    // Kept here so that the body can take this velocity when it joins a simulation.
    velocity_ = velocity;
  }
}

Vector3 Rigidbody::angularVelocity() const {
  internal::PhysicsScene* physics = internal::currentScene();
  return physics ? physics->angularVelocity(*this) : angularVelocity_;
}

void Rigidbody::setAngularVelocity(Vector3 angularVelocity) {
  if (internal::PhysicsScene* physics = internal::currentScene()) {
    physics->setAngularVelocity(*this, angularVelocity);
  } else {
    angularVelocity_ = angularVelocity;
  }
}

Vector3 Rigidbody::position() const {
  internal::PhysicsScene* physics = internal::currentScene();
  return physics ? physics->position(*this) : transform().position();
}

Quaternion Rigidbody::rotation() const {
  internal::PhysicsScene* physics = internal::currentScene();
  return physics ? physics->rotation(*this) : transform().rotation();
}

void Rigidbody::setPosition(Vector3 position) {
  // The transform must move first: teleport() is given no pose, only the body, whose transform
  // then already holds the new one.
  transform().setPosition(position);
  if (internal::PhysicsScene* physics = internal::currentScene()) physics->teleport(*this);
}

void Rigidbody::setRotation(Quaternion rotation) {
  transform().setRotation(rotation);
  if (internal::PhysicsScene* physics = internal::currentScene()) physics->teleport(*this);
}

void Rigidbody::addForce(Vector3 force, ForceMode mode) {
  // Without a scene the force is dropped, not saved for later.
  if (internal::PhysicsScene* physics = internal::currentScene()) physics->addForce(*this, force, mode);
}

void Rigidbody::addRelativeForce(Vector3 force, ForceMode mode) {
  // Uses the rotation at the time of the call: for a body turned 90 degrees about Y, (0, 0, 10)
  // becomes (10, 0, 0) in world space.
  addForce(rotation() * force, mode);
}

void Rigidbody::addTorque(Vector3 torque, ForceMode mode) {
  if (internal::PhysicsScene* physics = internal::currentScene()) {
    // Unlike addForce, the scene also takes the fixed step length here, read from the time of the
    // object's world.
    physics->addTorque(*this, torque, mode, gameObject().world().time().fixedDeltaTime());
  }
}

void Rigidbody::addRelativeTorque(Vector3 torque, ForceMode mode) {
  addTorque(rotation() * torque, mode);
}

void Rigidbody::sleep() {
  if (internal::PhysicsScene* physics = internal::currentScene()) physics->sleep(*this);
}

void Rigidbody::wakeUp() {
  if (internal::PhysicsScene* physics = internal::currentScene()) physics->wakeUp(*this);
}

bool Rigidbody::isSleeping() const {
  internal::PhysicsScene* physics = internal::currentScene();
  // A body with no scene reports that it is awake.
  return physics && physics->isSleeping(*this);
}

void Rigidbody::onEnable() {
  if (internal::PhysicsScene* physics = internal::currentScene()) physics->addBody(*this);
}

void Rigidbody::onDisable() {
  if (internal::PhysicsScene* physics = internal::currentScene()) physics->removeBody(*this);
}

void Rigidbody::onDestroy() {
  if (internal::PhysicsScene* physics = internal::currentScene()) physics->removeBody(*this);
}

}  // namespace engine
