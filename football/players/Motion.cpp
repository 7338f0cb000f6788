/*
 * Supplies movement code with its time step and an upright turn towards a point.
 */
#include "football/players/Motion.h"

#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/World.h"

namespace football {

float frameTime() {
  return engine::World::current().time().deltaTime();
}

void faceHorizontally(engine::Transform& t, engine::Vector3 point) {
  engine::Vector3 direction = point - t.position();
  direction.y = 0.0f;
  // Too short a horizontal direction has no usable heading, so the rotation stays.
  if (direction.sqrMagnitude() > engine::mathf::kEpsilon) {
    t.setRotation(engine::Quaternion::lookRotation(direction));
  }
}

}  // namespace football
