/*
 * Sets the capsule's dimensions through changeShape, which notifies the physics only when a value
 * differs.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/core/Log.h"

namespace engine {

void CapsuleCollider::setRadius(float radius) {
  if (radius < 0.0f) log::warning("CapsuleCollider: a negative radius is taken as 0");
  // Clamping comes before the comparison, so setting -1 on a zero radius changes nothing.
  changeShape(radius_, radius < 0.0f ? 0.0f : radius);
}

void CapsuleCollider::setHeight(float height) {
  if (height < 0.0f) log::warning("CapsuleCollider: a negative height is taken as 0");
  changeShape(height_, height < 0.0f ? 0.0f : height);
}

void CapsuleCollider::setDirection(Axis direction) {
  changeShape(direction_, direction);
}

}  // namespace engine
