#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/PreferenceStore.h"
#include "engine/platform/TestAdNetwork.h"
#include "football/menus/SelectTeamManager.h"
#include "shell/Tournament_Manager.h"
#include "tests/scenes/GameLaunch.h"
#include "tests/shell/TraceLog.h"

namespace scenes_test {
namespace {

using football::SelectTeamManager;

// Six matches with their pre-match scenes, and then some.
constexpr double kWholeCompetition = 1500.0;

// The competition as its menu entry starts it, played by the computer: each stage's pre-match and
// walk-out, its match against the stage's opponent (stored before the match loads, though the team
// selection had stored another), and on after each win, until the cup or the first match not won, when
// the player goes home.
TEST(CompetitionFlow, AutoplayPlaysEachStageAgainstItsOpponentUntilTheCupOrAMatchNotWon) {
  engine::PreferenceStore::global().deleteAll();
  testing_support::TraceLog trace;
  GameLaunch launch(std::make_shared<engine::TestAdNetwork>(), "TeamSelection");
  launch.test.step();
  ASSERT_EQ(engine::PreferenceStore::global().getString("Visit"), "Germany") << "the friendly's default";
  shell::Tournament_Manager::Tournament = true;
  SelectTeamManager::myIndex = SelectTeamManager::kFirstStage;
  launch.test.world().loadScene("TeamSelection");
  launch.playUntil(
      [&] {
        const std::vector<std::string> loaded = GameLaunch::scenesLoaded(trace);
        return loaded.back() == "MainMenu";
      },
      kWholeCompetition);

  const std::vector<std::string> loaded = GameLaunch::scenesLoaded(trace);
  ASSERT_EQ(loaded.back(), "MainMenu");
  const auto stages = trace.events("competition");
  const auto results = trace.events("final_whistle");
  ASSERT_FALSE(stages.empty());
  ASSERT_EQ(results.size(), stages.size());
  std::vector<std::string> expected = {"TeamSelection", "TeamSelection"};
  const std::string local = engine::PreferenceStore::global().getString("Local");
  for (std::size_t i = 0; i < stages.size(); ++i) {
    const int stage = SelectTeamManager::kFirstStage + static_cast<int>(i);
    SelectTeamManager::myIndex = stage;
    EXPECT_EQ(stages[i]["myIndex"], stage);
    EXPECT_EQ(stages[i]["stage"], SelectTeamManager::stageName(stage));
    EXPECT_EQ(stages[i]["opponent"], SelectTeamManager::competitionOpponent()) << stage;
    EXPECT_NE(stages[i]["opponent"], local);
    if (i + 1 < stages.size()) {
      EXPECT_EQ(results[i]["result"], "win") << "only a win goes on";
    }
    for (const char* scene : {"matchstart", "PlayerEntry", "Football_Match"}) expected.push_back(scene);
  }
  expected.push_back("MainMenu");
  EXPECT_EQ(loaded, expected);
  if (results.back()["result"] == "win") {
    EXPECT_EQ(stages.size(), 6u) << "a won match goes home only with the cup";
    EXPECT_EQ(stages.back()["stage"], "Final Match");
  }
  shell::Tournament_Manager::Tournament = false;
  SelectTeamManager::myIndex = 1;
}

}  // namespace
}  // namespace scenes_test
