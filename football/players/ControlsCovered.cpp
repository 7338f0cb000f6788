/*
 * Asks the game's own pause first and then the interface; without an interface, only the pause
 * counts.
 */
#include "football/players/ControlsCovered.h"

#include "engine/core/World.h"
#include "engine/ui/UiSystem.h"

namespace football {

bool controlsCovered(const engine::World& world) {
  if (world.time().isPaused(engine::PauseHolder::Game)) return true;
  const engine::UiSystem* ui = engine::UiSystem::current();
  return ui && ui->screenCovered();
}

}  // namespace football
