/*
 * Lets autoplay run free practice for minutes of game time and judges it from the events it
 * traces: kicks, finished shots and clicks. A run sets the launch options and loads the scene, and
 * the tests then step real seconds and read the log. One test starts in practice and must keep
 * kicking, the other comes as if from the menu and must go back there.
 */
#include "scenes/PenaltyPractice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/app/LaunchOptions.h"
#include "engine/core/Random.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/render/Screen.h"
#include "penalty/SimpleMatchLogic.h"
#include "scenes/MainMenu.h"
#include "scenes/Scenes.h"
#include "scenes/penalty/PracticeScore.h"
#include "shell/SceneTable.h"
#include "tests/shell/TraceLog.h"
#include "tests/support/TestWorld.h"

namespace scenes_test {
namespace {

using shell::SceneTable;

// Free practice loaded through the scene list under autoplay, as `turfmark --autoplay --scene
// 6.SimpleSoundLogic` loads it when `startedHere`, or as the menu's autoplay reaches it otherwise.
class PracticeRun {
 public:
  // The launch options are set before the load so that the scene starts under them. The scene
  // option stays empty for a run that comes from the menu, and the main menu is registered so that
  // there is somewhere to return to.
  PracticeRun(std::uint64_t seed, bool startedHere) {
    engine::PreferenceStore::global().deleteAll();
    engine::Random::global().seed(seed);
    engine::Screen::setSize(1280, 720);
    engine::Options options;
    options.autoplay = true;
    if (startedHere) options.scene = std::string(SceneTable::SimpleSoundLogic.name);
    engine::setLaunchOptions(options);
    scenes::add(test.world().scenes(), SceneTable::MainMenu, scenes::buildMainMenu);
    scenes::add(test.world().scenes(), SceneTable::SimpleSoundLogic, scenes::buildPenaltyPractice);
    test.world().loadScene(SceneTable::SimpleSoundLogic.name);
    test.world().applyPendingSceneLoad();
  }
  // The options belong to the process, so the defaults go back for whatever test runs next.
  ~PracticeRun() { engine::setLaunchOptions(engine::Options{}); }

  // Gives the real time of each kick in the order traced, checking on the way that the player took
  // it and that no wall stood.
  std::vector<double> kickTimes() const {
    std::vector<double> times;
    for (const auto& kick : trace.events("kick")) {
      EXPECT_EQ(kick["by"], "player");
      EXPECT_FALSE(kick["wall"].get<bool>());
      times.push_back(kick["real"].get<double>());
    }
    return times;
  }
  scenes::shootout::PracticeScore* score() {
    return test.world().findObjectOfType<scenes::shootout::PracticeScore>();
  }

  // Declared before the world, so it is built first and destroyed last, and covers the world's
  // whole life.
  testing_support::TraceLog trace;
  testing_support::TestWorld test;
};

TEST(PenaltyPracticeTest, AutoplayKicksOnFromNewSpotsAndEveryKickIsDecidedSoon) {
  // A shoot-out left in its second half does not make the computer kick in practice.
  penalty::SimpleMatchLogic::_count = 3;
  PracticeRun run(3, true);
  run.test.stepRealSeconds(200.0);
  const std::vector<double> kicks = run.kickTimes();
  ASSERT_GE(kicks.size(), 30u);
  double longest = 0.0;
  for (std::size_t i = 1; i < kicks.size(); ++i) longest = std::max(longest, kicks[i] - kicks[i - 1]);
  // A slowed shot takes six seconds of real time, the set-up a second and a half: no turn sticks.
  EXPECT_LT(longest, 14.0);
  // The last kick may still be in flight when time runs out, hence one fewer.
  EXPECT_GE(run.trace.events("shot_finished").size(), kicks.size() - 1);
  std::vector<double> spots;
  for (const auto& kick : run.trace.events("kick")) spots.push_back(kick["x"].get<double>());
  // Sorted first because unique drops only neighbouring repeats: 1, 2, 1 becomes 1, 1, 2 and
  // counts as two spots.
  std::sort(spots.begin(), spots.end());
  EXPECT_GT(std::unique(spots.begin(), spots.end()) - spots.begin(), 25);
  ASSERT_TRUE(run.score());
  EXPECT_EQ(run.score()->kicks(), static_cast<int>(kicks.size()));
  EXPECT_GT(run.score()->goals(), 0);
  EXPECT_EQ(run.test.world().sceneName(), SceneTable::SimpleSoundLogic.name);
  penalty::SimpleMatchLogic::resetCounters();
}

TEST(PenaltyPracticeTest, TheMenusAutoplayLeavesAfterTwentyKicksThroughPauseAndHome) {
  PracticeRun run(4, false);
  // At most 400 half seconds, or 200 seconds, so a run that never leaves practice fails below
  // instead of looping for ever.
  for (int i = 0; i < 400 && run.test.world().sceneName() != SceneTable::MainMenu.name; ++i)
    run.test.stepRealSeconds(0.5);
  EXPECT_EQ(run.test.world().sceneName(), SceneTable::MainMenu.name);
  const std::size_t kicks = run.kickTimes().size();
  EXPECT_GE(kicks, 20u);
  EXPECT_LE(kicks, 21u);
  std::vector<std::string> pressed;
  for (const auto& click : run.trace.events("click")) pressed.push_back(click["object"]);
  // Guards the two lookups below. Clicks after the first two are not checked.
  ASSERT_GE(pressed.size(), 2u);
  EXPECT_EQ(pressed[0], "Pause");
  EXPECT_EQ(pressed[1], "Home");
}

}  // namespace
}  // namespace scenes_test
