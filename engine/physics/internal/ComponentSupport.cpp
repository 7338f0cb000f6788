/*
 * Gives physics components null-tolerant access to the running scene and a floor of zero for their
 * tuning values.
 */
#include "engine/physics/internal/ComponentSupport.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine::internal {

PhysicsScene* currentScene() {
  return PhysicsWorld::exists() ? &PhysicsWorld::current().scene() : nullptr;
}

float notNegative(float value, const char* component, const char* what) {
  // NaN fails this comparison too, so it is logged and becomes 0.
  if (value >= 0.0f) return value;
  log::warning(std::string(component) + ": a negative " + what + " is taken as 0");
  return 0.0f;
}

}  // namespace engine::internal
