#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A capsule: a cylinder with half-sphere caps along one local axis; height counts the caps.
class CapsuleCollider : public Collider {
 public:
  // The local axis the capsule's length lies along.
  enum class Axis { X, Y, Z };

  CapsuleCollider() = default;
  CapsuleCollider(float radius, float height, Axis direction = Axis::Y)
      : radius_(radius), height_(height), direction_(direction) {}
  CapsuleCollider(const CapsuleCollider&) = default;

  float radius() const { return radius_; }
  void setRadius(float radius);
  // Full length from cap to cap; a height under twice the radius gives a sphere.
  float height() const { return height_; }
  void setHeight(float height);
  Axis direction() const { return direction_; }
  void setDirection(Axis direction);

 private:
  float radius_ = 0.5f;
  float height_ = 2.0f;
  Axis direction_ = Axis::Y;
};

}  // namespace engine
