#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/LaunchOptions.h"
#include "engine/platform/TestAdNetwork.h"
#include "engine/render/Screen.h"
#include "football/menus/SelectTeamManager.h"
#include "football/players/Pass.h"
#include "scenes/Scenes.h"
#include "shell/AdsManager.h"
#include "shell/Tournament_Manager.h"
#include "tests/shell/TraceLog.h"
#include "tests/support/TestWorld.h"

namespace scenes_test {

// Far more than a whole match with its end screen takes.
constexpr double kLongestVisit = 600.0;

// The game launched as `turfmark --autoplay --headless` launches it: the whole build's scenes, the
// first one loaded, the computer at the controls and the ad service on the test network.
class GameLaunch {
 public:
  // `firstScene`, when given, is loaded instead of the build's first scene.
  explicit GameLaunch(std::shared_ptr<engine::TestAdNetwork> adverts,
                      std::optional<std::string_view> firstScene = std::nullopt) {
    football::Pass::firstpass = false;
    football::SelectTeamManager::myIndex = 1;
    shell::Tournament_Manager::Tournament = false;
    shell::AdsManager::setNetwork(std::move(adverts));
    engine::Options options;
    options.autoplay = true;
    engine::setLaunchOptions(options);
    engine::Screen::setSize(1280, 720);
    scenes::registerAll(test.world().scenes());
    if (firstScene) {
      test.world().loadScene(*firstScene);
    } else {
      test.world().loadScene(test.world().scenes().first()->buildIndex);
    }
    test.world().applyPendingSceneLoad();
  }
  ~GameLaunch() { engine::setLaunchOptions(engine::Options{}); }
  GameLaunch(const GameLaunch&) = delete;
  GameLaunch& operator=(const GameLaunch&) = delete;

  // The scenes loaded so far, by name.
  static std::vector<std::string> scenesLoaded(const testing_support::TraceLog& trace) {
    std::vector<std::string> names;
    for (const auto& event : trace.events("scene")) names.push_back(event["name"]);
    return names;
  }

  // Plays on until `done` (asked every thirtieth frame) or `seconds` of real time have passed.
  void playUntil(const std::function<bool()>& done, double seconds = kLongestVisit) {
    const double end = test.time().realTimeSinceStartup() + seconds;
    while (test.time().realTimeSinceStartup() < end) {
      test.step();
      if (test.time().frameCount() % 30 == 0 && done()) return;
    }
  }

  // Plays on until the trace has shown this many scene loads, or the time runs out.
  std::vector<std::string> playUntilScenes(const testing_support::TraceLog& trace, std::size_t count) {
    playUntil([&] { return scenesLoaded(trace).size() >= count; });
    return scenesLoaded(trace);
  }

  testing_support::TestWorld test{1.0 / 30.0};
};

}  // namespace scenes_test
