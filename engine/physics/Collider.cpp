/*
 * Links a collider to the current physics scene. Setters pass their value to changeShape, which
 * stores a differing value, raises the revision and then calls shapeChanged to notify the scene.
 * The enable, disable and destroy callbacks add the collider to the scene or remove it. Every
 * scene lookup may give null: notifications are then skipped, and queries return a fallback.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/internal/ComponentSupport.h"
#include "engine/physics/internal/PhysicsScene.h"

namespace engine {

void Collider::setTrigger(bool trigger) {
  changeShape(isTrigger_, trigger);
}

void Collider::setCenter(Vector3 center) {
  changeShape(center_, center);
}

void Collider::setBounciness(float bounciness) {
  // Clamped before the comparison, so 1.5 is stored as 1 and setting 1.5 again leaves the revision
  // alone.
  changeShape(bounciness_, std::clamp(bounciness, 0.0f, 1.0f));
}

void Collider::setFriction(float friction) {
  changeShape(friction_, internal::notNegative(friction, "Collider", "friction"));
}

void Collider::setRollingFriction(float rollingFriction) {
  changeShape(rollingFriction_, internal::notNegative(rollingFriction, "Collider", "rolling friction"));
}

void Collider::shapeChanged() {
  if (internal::PhysicsScene* physics = internal::currentScene()) physics->colliderReshaped(*this);
}

int Collider::layer() const {
  return gameObject().layer();
}

Bounds Collider::bounds() const {
  if (internal::PhysicsScene* physics = internal::currentScene()) {
    if (auto found = physics->bounds(*this)) return *found;
  }
  // Reached without a scene or when the scene has no box for this collider; the center offset is
  // not applied here.
  return {transform().position(), Vector3::zero()};
}

Rigidbody* Collider::attachedRigidbody() const {
  internal::PhysicsScene* physics = internal::currentScene();
  return physics ? physics->attachedBody(*this) : nullptr;
}

void Collider::onEnable() {
  if (internal::PhysicsScene* physics = internal::currentScene()) physics->addCollider(*this);
}

void Collider::onDisable() {
  if (internal::PhysicsScene* physics = internal::currentScene()) physics->removeCollider(*this);
}

void Collider::onDestroy() {
  if (internal::PhysicsScene* physics = internal::currentScene()) physics->removeCollider(*this);
}

}  // namespace engine
