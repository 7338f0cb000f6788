#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A ball-shaped collider; the largest axis of the object's scale scales its radius.
class SphereCollider : public Collider {
 public:
  SphereCollider() = default;
  explicit SphereCollider(float radius) : radius_(radius) {}
  SphereCollider(const SphereCollider&) = default;

  float radius() const { return radius_; }
  void setRadius(float radius);

 private:
  float radius_ = 0.5f;
};

}  // namespace engine
