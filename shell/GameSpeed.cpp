#include "shell/GameSpeed.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"

namespace shell {

void GameSpeed::freeze(engine::World& world) {
  world.time().setTimeScale(0.0f);
}

void GameSpeed::resume(engine::World& world) {
  world.time().setTimeScale(1.0f);
}

void GameSpeed::speedUp(engine::World& world, float factor) {
  engine::Time& time = world.time();
  time.setTimeScale(std::min(time.timeScale() * factor, kFastest));
}

bool GameSpeed::frozen(const engine::World& world) {
  return world.time().timeScale() == 0.0f;
}

void GameSpeed::setVolume(float volume) {
  if (engine::AudioSystem::exists()) engine::AudioSystem::current().setMasterVolume(volume);
}

}  // namespace shell
