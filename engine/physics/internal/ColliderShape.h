#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>

#include "engine/core/Vector3.h"

namespace engine {
class Collider;
}  // namespace engine

namespace engine::internal {

// The Bullet shape of a collider at a given world scale, with the measures the body needs from it.
struct ColliderShape {
  std::unique_ptr<btCollisionShape> shape;
  float volume = 0.0f;
  // The radius of a ball that fits inside the shape.
  float innerRadius = 0.0f;

  static ColliderShape build(const Collider& collider, Vector3 scale);
};

}  // namespace engine::internal
