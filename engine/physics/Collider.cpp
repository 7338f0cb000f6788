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
  if (isTrigger_ == trigger) return;
  isTrigger_ = trigger;
  shapeChanged();
}

void Collider::setCenter(Vector3 center) {
  center_ = center;
  shapeChanged();
}

void Collider::setBounciness(float bounciness) {
  bounciness_ = std::clamp(bounciness, 0.0f, 1.0f);
  shapeChanged();
}

void Collider::setFriction(float friction) {
  friction_ = internal::notNegative(friction, "Collider", "friction");
  shapeChanged();
}

void Collider::setRollingFriction(float rollingFriction) {
  rollingFriction_ = internal::notNegative(rollingFriction, "Collider", "rolling friction");
  shapeChanged();
}

int Collider::layer() const {
  return gameObject().layer();
}

Bounds Collider::bounds() const {
  if (internal::PhysicsScene* physics = internal::currentScene()) {
    if (auto found = physics->bounds(*this)) return *found;
  }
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
