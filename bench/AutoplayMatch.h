#pragma once

#include "engine/app/LaunchOptions.h"
#include "engine/app/Runtime.h"
#include "engine/core/Random.h"
#include "engine/platform/PreferenceStore.h"
#include "scenes/FootballMatch.h"
#include "scenes/Scenes.h"

namespace bench {

// Loads the match as `turfmark --scene Football_Match --autoplay` does, with the teams of a first run.
inline void loadAutoplayMatch(engine::Runtime& runtime, unsigned long long seed) {
  engine::PreferenceStore::global().deleteAll();
  engine::Random::global().seed(seed);
  engine::Options options;
  options.autoplay = true;
  engine::setLaunchOptions(options);
  engine::World& world = runtime.world();
  scenes::add(world.scenes(), shell::SceneTable::Football_Match, scenes::buildFootballMatch);
  world.loadScene(shell::SceneTable::Football_Match.name);
  world.applyPendingSceneLoad();
}

}  // namespace bench
