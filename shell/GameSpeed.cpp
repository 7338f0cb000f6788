#include "shell/GameSpeed.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"

namespace shell {

namespace {

// The speed the game ran at when it was frozen.
float speedBeforeFreeze = 1.0f;

}  // namespace

void GameSpeed::freeze(engine::World& world) {
  if (frozen(world)) return;
  speedBeforeFreeze = world.time().timeScale();
  world.time().setTimeScale(0.0f);
}

void GameSpeed::thaw(engine::World& world) {
  if (frozen(world)) world.time().setTimeScale(speedBeforeFreeze > 0.0f ? speedBeforeFreeze : 1.0f);
}

bool GameSpeed::frozen(const engine::World& world) {
  return world.time().timeScale() == 0.0f;
}

void GameSpeed::normal(engine::World& world) {
  world.time().setTimeScale(1.0f);
}

void GameSpeed::speedUp(engine::World& world, float factor) {
  engine::Time& time = world.time();
  time.setTimeScale(std::min(time.timeScale() * factor, kFastest));
}

void GameSpeed::setVolume(float volume) {
  if (engine::AudioSystem::exists()) engine::AudioSystem::current().setMasterVolume(volume);
}

}  // namespace shell
