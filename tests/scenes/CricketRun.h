#pragma once

#include <cstdint>
#include <memory>

#include "cricket/match/CricketPilot.h"
#include "cricket/match/GameManager1.h"
#include "engine/app/LaunchOptions.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/platform/HouseAdNetwork.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/render/Screen.h"
#include "scenes/Cricket.h"
#include "scenes/Scenes.h"
#include "shell/AdsManager.h"
#include "shell/HouseCard.h"
#include "shell/SceneTable.h"
#include "tests/support/TestWorld.h"

namespace testing_support {

// The cricket scene loaded through the scene list into a headless world, as `turfmark --scene Cricket
// --autoplay` loads it, in a window of the given size: the pilot picks a team and the way to play, taps and
// swings, and the house network shows its adverts between balls as it does in the game. Without autoplay the
// scene waits on its team chooser.
struct CricketWindow {
  int width = 1280;
  int height = 720;
};

class CricketRun {
 public:
  CricketRun(std::uint64_t seed, bool tournament, CricketWindow window = CricketWindow{},
             bool autoplay = true) {
    engine::PreferenceStore::global().deleteAll();
    engine::Random::global().seed(seed);
    cricket::CricketPilot::runsStarted = tournament ? 0 : 1;
    cricket::CricketPilot::runEnded = false;
    shell::AdsManager::setNetwork(std::make_shared<engine::HouseAdNetwork>(shell::HouseCard::cards().size()));
    engine::Options options;
    options.autoplay = autoplay;
    engine::setLaunchOptions(options);
    engine::Screen::setSize(window.width, window.height);
    scenes::add(test.world().scenes(), shell::SceneTable::Cricket, scenes::buildCricket);
    test.world().loadScene(shell::SceneTable::Cricket.name);
    test.world().applyPendingSceneLoad();
  }
  ~CricketRun() {
    engine::setLaunchOptions(engine::Options{});
    engine::Screen::reset();
  }
  CricketRun(const CricketRun&) = delete;
  CricketRun& operator=(const CricketRun&) = delete;

  cricket::GameManager1* director() { return test.world().findObjectOfType<cricket::GameManager1>(); }
  cricket::CricketPilot* pilot() { return test.world().findObjectOfType<cricket::CricketPilot>(); }

  // Plays until `done` or for at most `seconds` of game time.
  template <typename Done>
  bool playUntil(Done done, double seconds) {
    const double end = test.time().time() + seconds;
    while (test.time().time() < end) {
      test.step();
      if (done()) return true;
    }
    return false;
  }

  TestWorld test{1.0 / 30.0};
};

}  // namespace testing_support
