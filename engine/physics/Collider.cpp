#include "engine/physics/Collider.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/internal/PhysicsScene.h"

namespace engine {

namespace {

internal::PhysicsScene* scene() {
  return PhysicsWorld::exists() ? &PhysicsWorld::current().scene() : nullptr;
}

float notNegative(float value, const char* what) {
  if (value >= 0.0f) return value;
  log::warning(std::string("Collider: a negative ") + what + " is taken as 0");
  return 0.0f;
}

}  // namespace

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
  friction_ = notNegative(friction, "friction");
  shapeChanged();
}

void Collider::setRollingFriction(float rollingFriction) {
  rollingFriction_ = notNegative(rollingFriction, "rolling friction");
  shapeChanged();
}

int Collider::layer() const {
  return gameObject().layer();
}

Bounds Collider::bounds() const {
  if (internal::PhysicsScene* physics = scene()) {
    if (auto found = physics->bounds(*this)) return *found;
  }
  return {transform().position(), Vector3::zero()};
}

Rigidbody* Collider::attachedRigidbody() const {
  internal::PhysicsScene* physics = scene();
  return physics ? physics->attachedBody(*this) : nullptr;
}

void Collider::onEnable() {
  if (internal::PhysicsScene* physics = scene()) physics->addCollider(*this);
}

void Collider::onDisable() {
  if (internal::PhysicsScene* physics = scene()) physics->removeCollider(*this);
}

void Collider::onDestroy() {
  if (internal::PhysicsScene* physics = scene()) physics->removeCollider(*this);
}

}  // namespace engine
