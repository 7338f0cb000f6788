/*
 * Returns the current world's host, and on first use builds one on an object kept across scenes.
 */
#include "engine/core/RoutineHost.h"

#include "engine/core/World.h"

namespace engine {

RoutineHost& RoutineHost::instance() {
  World& world = World::current();
  if (auto* existing = world.findObjectOfType<RoutineHost>(true)) return *existing;
  GameObject& host = world.createObject("RoutineHost");
  world.keepAcrossScenes(host);
  return host.addComponent<RoutineHost>();
}

}  // namespace engine
