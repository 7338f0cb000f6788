#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/LaunchOptions.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/TestAdNetwork.h"
#include "engine/render/Screen.h"
#include "football/menus/SelectTeamManager.h"
#include "football/players/Pass.h"
#include "scenes/Scenes.h"
#include "shell/AdsManager.h"
#include "shell/PreferenceKeys.h"
#include "shell/Tournament_Manager.h"
#include "tests/shell/TraceLog.h"
#include "tests/support/TestWorld.h"

namespace scenes_test {
namespace {

// Far more than a whole match with its end screen takes.
constexpr double kLongestVisit = 600.0;

// The game launched as `turfmark --autoplay --headless` launches it: the whole build's scenes, the
// first one loaded, the computer at the controls and the ad service on the test network.
class Launch {
 public:
  explicit Launch(std::shared_ptr<engine::TestAdNetwork> adverts) {
    football::Pass::firstpass = false;
    football::SelectTeamManager::myIndex = 1;
    shell::Tournament_Manager::Tournament = false;
    shell::AdsManager::setNetwork(std::move(adverts));
    engine::Options options;
    options.autoplay = true;
    engine::setLaunchOptions(options);
    engine::Screen::setSize(1280, 720);
    scenes::registerAll(test.world().scenes());
    test.world().loadScene(test.world().scenes().first()->buildIndex);
    test.world().applyPendingSceneLoad();
  }
  ~Launch() { engine::setLaunchOptions(engine::Options{}); }
  Launch(const Launch&) = delete;
  Launch& operator=(const Launch&) = delete;

  // Plays on until the trace has shown this many scene loads, or the time runs out.
  std::vector<std::string> playUntilScenes(const testing_support::TraceLog& trace, std::size_t count) {
    std::vector<std::string> names;
    const double end = test.time().realTimeSinceStartup() + kLongestVisit;
    while (test.time().realTimeSinceStartup() < end) {
      test.step();
      if (test.time().frameCount() % 30 != 0) continue;
      names.clear();
      for (const auto& event : trace.events("scene")) names.push_back(event["name"]);
      if (names.size() >= count) break;
    }
    return names;
  }

  testing_support::TestWorld test{1.0 / 30.0};
};

TEST(ShellFlow, AFirstLaunchGoesThroughTheAgeGateAndMenuIntoAMatchAndBackAndTheNextSkipsTheGate) {
  engine::PreferenceStore::global().deleteAll();
  auto adverts = std::make_shared<engine::TestAdNetwork>();
  {
    testing_support::TraceLog trace;
    Launch first(adverts);
    const std::vector<std::string> expected = {"AgeGate",     "MainMenu",       "TeamSelection", "matchstart",
                                               "PlayerEntry", "Football_Match", "MainMenu"};
    EXPECT_EQ(first.playUntilScenes(trace, expected.size()), expected);
    EXPECT_TRUE(engine::PreferenceStore::global().hasKey(shell::PreferenceKeys::AgeConfirm));
    EXPECT_GE(engine::PreferenceStore::global().getInt(shell::PreferenceKeys::TotalCOins), 20)
        << "the finished match paid its coins";
    EXPECT_FALSE(trace.events("click").empty());
  }
  testing_support::TraceLog trace;
  Launch second(adverts);
  second.playUntilScenes(trace, 2);
  const auto loads = trace.events("scene");
  ASSERT_GE(loads.size(), 2u);
  EXPECT_EQ(loads[1]["name"], "MainMenu");
  EXPECT_LT(loads[1]["real"].get<double>() - loads[0]["real"].get<double>(), 3.0)
      << "straight on after loading";
  for (const auto& click : trace.events("click"))
    EXPECT_NE(click["object"], "Continue") << "asked the age again";
}

}  // namespace
}  // namespace scenes_test
