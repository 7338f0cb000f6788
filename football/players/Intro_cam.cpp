/*
 * Orbits its transform about a reference object each fixed step; without one it stays still.
 */
#include "football/players/Intro_cam.h"

#include "engine/core/World.h"

namespace football {

void Intro_cam::onFixedStep() {
  if (!REferenceObj) return;
  const float step = engine::World::current().time().deltaTime();
  transform().rotateAround(REferenceObj->position(), engine::Vector3::up(), Angle * step);
}

}  // namespace football
