/*
 * Launches the game twice over one preference store and one ad network, and reads the traced
 * events to see which scenes were loaded and what was clicked. The first launch starts from wiped
 * preferences and the second keeps what the first one stored, so the order of the two matters.
 */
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
#include "tests/scenes/GameLaunch.h"
#include "tests/shell/TraceLog.h"

namespace scenes_test {
namespace {

TEST(ShellFlow, AFirstLaunchGoesThroughTheAgeGateAndMenuIntoAMatchAndBackAndTheNextSkipsTheGate) {
  engine::PreferenceStore::global().deleteAll();
  auto adverts = std::make_shared<engine::TestAdNetwork>();
  {
    // The block ends the first launch and its trace before the second pair is built; the adverts
    // and the stored preferences carry over.
    testing_support::TraceLog trace;
    GameLaunch first(adverts);
    const std::vector<std::string> expected = {"AgeGate",     "MainMenu",       "TeamSelection", "matchstart",
                                               "PlayerEntry", "Football_Match", "MainMenu"};
    EXPECT_EQ(first.playUntilScenes(trace, expected.size()), expected);
    EXPECT_TRUE(engine::PreferenceStore::global().hasKey(shell::PreferenceKeys::AgeConfirm));
    EXPECT_GE(engine::PreferenceStore::global().getInt(shell::PreferenceKeys::TotalCOins), 20)
        << "the finished match paid its coins";
    EXPECT_FALSE(trace.events("click").empty());
  }
  testing_support::TraceLog trace;
  GameLaunch second(adverts);
  second.playUntilScenes(trace, 2);
  const auto loads = trace.events("scene");
  // The checks below read loads[1], so a shorter list has to stop the test here.
  ASSERT_GE(loads.size(), 2u);
  EXPECT_EQ(loads[1]["name"], "MainMenu");
  // Measured between the two scene events, so time spent before the first load does not count.
  EXPECT_LT(loads[1]["real"].get<double>() - loads[0]["real"].get<double>(), 3.0)
      << "straight on after loading";
  for (const auto& click : trace.events("click"))
    EXPECT_NE(click["object"], "Continue") << "asked the age again";
}

}  // namespace
}  // namespace scenes_test
