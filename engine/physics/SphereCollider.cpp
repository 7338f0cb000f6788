/*
 * Changes a sphere's radius through changeShape, passing 0 with a warning for negative values.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/core/Log.h"

namespace engine {

void SphereCollider::setRadius(float radius) {
  if (radius < 0.0f) log::warning("SphereCollider: a negative radius is taken as 0");
  changeShape(radius_, radius < 0.0f ? 0.0f : radius);
}

}  // namespace engine
