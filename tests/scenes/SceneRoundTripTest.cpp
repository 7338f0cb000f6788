#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "football/match/CoreGame.h"
#include "football/menus/SelectTeamManager.h"
#include "football/players/Ball.h"
#include "football/players/Pass.h"
#include "football/players/Player.h"
#include "scenes/Sandbox.h"
#include "scenes/Scenes.h"
#include "shell/AdsManager.h"
#include "shell/SceneTable.h"
#include "shell/Tournament_Manager.h"
#include "tests/scenes/MatchRun.h"

namespace scenes_test {
namespace {

// Open play long enough for passes, tackles and the odd goal.
constexpr double kPlayFor = 40.0;

struct Snapshot {
  std::size_t objects;
  std::size_t players;
  std::size_t directors;
  std::size_t adServices;
};

Snapshot take(engine::World& world) {
  return {world.objectCount(), world.findObjectsOfType<football::Player>(true).size(),
          world.findObjectsOfType<football::CoreGame>(true).size(),
          world.findObjectsOfType<shell::AdsManager>(true).size()};
}

// What the match leaves behind when another scene loads is only what is meant to live across loads: the
// ad service's object and the application-wide values. Back in the match, everything else is as new.
TEST(SceneRoundTrip, AMatchPlayedThenLeftAndLoadedAgainFindsNothingStale) {
  MatchRun run(true, 2);
  engine::World& world = run.test.world();
  scenes::add(world.scenes(), shell::SceneTable::Sandbox, scenes::buildSandbox);
  // A competition match: its screen carries the stage badge, in the first match as in the second.
  shell::Tournament_Manager::Tournament = true;
  world.loadScene(shell::SceneTable::Football_Match.name);
  run.test.step();
  const Snapshot fresh = take(world);
  ASSERT_EQ(fresh.directors, 1u);
  ASSERT_EQ(fresh.adServices, 1u);

  run.runUntil(kPlayFor, [] { return false; });
  ASSERT_TRUE(football::Pass::firstpass) << "the computer has played";
  // What a match and its player may leave set when the scene changes.
  football::SelectTeamManager::myIndex = 4;
  run.test.time().setTimeScale(0.6f);
  run.test.time().setPaused(true);
  engine::AudioSystem::current().setMasterVolume(0.2f);

  world.loadScene(shell::SceneTable::Sandbox.name);
  run.test.step(3);
  EXPECT_EQ(world.sceneName(), shell::SceneTable::Sandbox.name);
  const Snapshot away = take(world);
  EXPECT_EQ(away.players, 0u);
  EXPECT_EQ(away.directors, 0u);
  EXPECT_EQ(away.adServices, 1u) << "the ad service's object lives across loads";
  EXPECT_EQ(world.findWithTag("Ball"), nullptr);
  EXPECT_FALSE(run.test.time().isPaused());
  EXPECT_FLOAT_EQ(run.test.time().timeScale(), 1.0f);
  EXPECT_FLOAT_EQ(engine::AudioSystem::current().masterVolume(), 1.0f);
  EXPECT_EQ(run.test.runtime().tweens().activeCount(), 0u);

  world.loadScene(shell::SceneTable::Football_Match.name);
  run.test.step();
  const Snapshot again = take(world);
  EXPECT_EQ(again.objects, fresh.objects);
  EXPECT_EQ(again.players, fresh.players);
  EXPECT_EQ(again.directors, 1u);
  EXPECT_EQ(again.adServices, 1u) << "the match's own ad service gives way to the kept one";
  football::CoreGame& director = run.director();
  EXPECT_EQ(director.score_local, 0);
  EXPECT_EQ(director.score_visiting, 0);
  EXPECT_FALSE(director.end);
  EXPECT_FALSE(football::Pass::firstpass) << "the new match waits for the player's first touch";
  EXPECT_FALSE(run.ball().isPassing);
  EXPECT_EQ(football::SelectTeamManager::myIndex, 4) << "application-wide, kept across loads";
  EXPECT_TRUE(shell::Tournament_Manager::Tournament) << "application-wide, kept across loads";
  shell::Tournament_Manager::Tournament = false;
  football::SelectTeamManager::myIndex = 1;
}

}  // namespace
}  // namespace scenes_test
