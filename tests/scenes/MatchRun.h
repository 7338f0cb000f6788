#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/app/LaunchOptions.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/TestAdNetwork.h"
#include "football/match/CoreGame.h"
#include "football/menus/SelectTeamManager.h"
#include "football/players/Ball.h"
#include "football/players/Pass.h"
#include "football/players/Player.h"
#include "scenes/FootballMatch.h"
#include "scenes/Scenes.h"
#include "shell/AdsManager.h"
#include "shell/Tournament_Manager.h"
#include "tests/support/TestWorld.h"

namespace scenes_test {

// The match scene loaded through the scene list into a headless world on a virtual clock, as
// `turfmark --scene Football_Match` loads it, with the ad service over the test network and the
// application-wide values as a fresh run has them.
class MatchRun {
 public:
  // Frames of a thirtieth of a second: the frame rate the director asks for.
  static constexpr double kFrame = 1.0 / 30.0;

  // `visitTeam`, when given, is stored as the visiting team chosen in the menus.
  explicit MatchRun(bool autoplay, std::uint64_t seed = 1, const std::string& visitTeam = "") {
    engine::Options options;
    options.autoplay = autoplay;
    engine::setLaunchOptions(options);
    scenes::add(test.world().scenes(), shell::SceneTable::Football_Match, scenes::buildFootballMatch);
    load(seed, visitTeam);
  }
  // Loads the match scene again in the same world, from the values a fresh run has, as a player who
  // goes from one match to the next.
  void load(std::uint64_t seed, const std::string& visitTeam = "") {
    engine::PreferenceStore::global().deleteAll();
    if (!visitTeam.empty()) engine::PreferenceStore::global().setString("Visit", visitTeam);
    engine::Random::global().seed(seed);
    football::Pass::firstpass = false;
    football::SelectTeamManager::myIndex = 1;
    shell::Tournament_Manager::Tournament = false;
    shell::AdsManager::setNetwork(adverts);
    test.world().loadScene(shell::SceneTable::Football_Match.name);
    test.world().applyPendingSceneLoad();
  }
  ~MatchRun() { engine::setLaunchOptions(engine::Options{}); }
  MatchRun(const MatchRun&) = delete;
  MatchRun& operator=(const MatchRun&) = delete;

  football::CoreGame& director() { return *test.world().findObjectOfType<football::CoreGame>(); }
  football::Ball& ball() { return *director().Ball; }
  engine::Rigidbody& ballBody() { return *ball().rigidbody(); }

  // Starts the match as the first press of a control does, with every field player free to be picked.
  void startOpenPlay() {
    test.step();
    football::Pass::firstpass = true;
    test.time().setTimeScale(1.0f);
    for (auto* team : {&director().players, &director().oponents}) {
      for (const auto& object : *team) {
        football::Player* player = object->getComponent<football::Player>();
        player->timeToBeSelectable = -1.0f;
        player->temporallyUnselectable = false;
      }
    }
  }
  // Takes the field players (and the keepers, unless asked to keep them) off the pitch, so the ball
  // flies alone.
  void clearPitch(bool keepKeepers = false) {
    for (auto* team : {&director().players, &director().oponents}) {
      for (const auto& object : *team) object->setActive(false);
    }
    if (keepKeepers) return;
    for (const char* tag : {"GoalKeeper", "GoalKeeper_Opponent"}) {
      if (engine::GameObject* keeper = test.world().findWithTag(tag)) keeper->setActive(false);
    }
  }
  // A field player of either side, in line-up order.
  engine::GameObject& local(int index) { return *director().players[static_cast<std::size_t>(index)]; }
  engine::GameObject& visitor(int index) { return *director().oponents[static_cast<std::size_t>(index)]; }
  // Puts the ball at rest at `position`, free and under physics.
  void putBall(engine::Vector3 position) {
    ball().owner.reset();
    engine::Rigidbody& body = ballBody();
    body.setKinematic(false);
    body.setPosition(position);
    body.setVelocity(engine::Vector3::zero());
    body.setAngularVelocity(engine::Vector3::zero());
  }
  // Runs frames until `done` holds or `seconds` of the virtual clock have passed; true when it held.
  template <class Done>
  bool runUntil(double seconds, Done done) {
    const int frames = static_cast<int>(seconds / kFrame);
    for (int i = 0; i < frames; ++i) {
      test.step();
      if (done()) return true;
    }
    return false;
  }

  std::shared_ptr<engine::TestAdNetwork> adverts = std::make_shared<engine::TestAdNetwork>();
  testing_support::TestWorld test{kFrame};
};

}  // namespace scenes_test
