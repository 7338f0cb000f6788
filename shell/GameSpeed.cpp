#include "shell/GameSpeed.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"

namespace shell {

// The runtime's pause holds the game still whatever the game writes to its time scale meanwhile (a pass,
// a shot, a dive), and the speed the game set applies again once the pause ends.
void GameSpeed::freeze(engine::World& world) {
  world.time().setPaused(true, engine::PauseHolder::Game);
}

void GameSpeed::thaw(engine::World& world) {
  world.time().setPaused(false, engine::PauseHolder::Game);
}

bool GameSpeed::frozen(const engine::World& world) {
  return world.time().isPaused(engine::PauseHolder::Game);
}

// Fast-forward is the runtime's speed-up, not a time-scale write: the match's own writes (a kick sets
// the scale back to 1 every step) would end it at once.
void GameSpeed::normal(engine::World& world) {
  world.time().setSpeedUp(1.0f);
}

void GameSpeed::speedUp(engine::World& world, float factor) {
  engine::Time& time = world.time();
  time.setSpeedUp(std::min(time.speedUp() * factor, kFastest));
}

void GameSpeed::setVolume(float volume) {
  if (engine::AudioSystem::exists()) engine::AudioSystem::current().setMasterVolume(volume);
}

}  // namespace shell
