#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A box-shaped collider aligned with its object; the object's scale scales its size.
class BoxCollider : public Collider {
 public:
  BoxCollider() = default;
  explicit BoxCollider(Vector3 size) : size_(size) {}
  BoxCollider(const BoxCollider&) = default;

  // Full edge lengths in the object's local space.
  Vector3 size() const { return size_; }
  void setSize(Vector3 size);

 private:
  Vector3 size_ = Vector3::one();
};

}  // namespace engine
