#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/PreferenceStore.h"
#include "football/match/CoreGame.h"
#include "tests/scenes/MatchRun.h"
#include "tests/shell/TraceLog.h"

namespace scenes_test {
namespace {

// A whole match is about 102 s of open play plus its restarts and celebrations; this is far more.
constexpr double kLongestMatch = 420.0;
// After the final whistle the director takes about 4.9 s to put up the end screen.
constexpr double kEndScreenWithin = 8.0;
// Goals the player had scored in earlier matches.
constexpr int kEarlierGoals = 7;

struct MatchRecord {
  std::set<std::string> restarts;
  int goals = 0;
};

// Plays one match with the computer on the human's side, from the first frame to the end screen, and
// checks what a match must leave behind: one final whistle, its score traced, stored and shown.
void playOneMatch(std::uint64_t seed, MatchRecord& record) {
  SCOPED_TRACE("seed " + std::to_string(seed));
  testing_support::TraceLog trace;
  MatchRun run(true, seed);
  engine::PreferenceStore& prefs = engine::PreferenceStore::global();
  prefs.setInt("Goals", kEarlierGoals);
  football::CoreGame& director = run.director();

  ASSERT_TRUE(run.runUntil(kLongestMatch, [&] { return director.end; })) << "no final whistle";
  engine::GameObject* complete = run.test.world().find("complete");
  ASSERT_NE(complete, nullptr);
  EXPECT_TRUE(run.runUntil(kEndScreenWithin, [&] { return complete->transform().localScale().x == 1.0f; }))
      << "the end screen never came up";

  const auto whistles = trace.events("final_whistle");
  ASSERT_EQ(whistles.size(), 1u);
  const int local = whistles[0]["score_local"];
  const int visiting = whistles[0]["score_visiting"];
  EXPECT_EQ(whistles[0]["minute"], 61);
  EXPECT_EQ(prefs.getInt("ScoreLocal"), local);
  EXPECT_EQ(prefs.getInt("ScoreVisit"), visiting);
  EXPECT_EQ(prefs.getInt("Goals"), kEarlierGoals + local);
  EXPECT_EQ(director.score_local, local);
  EXPECT_EQ(director.score_visiting, visiting);

  int localGoals = 0;
  int visitingGoals = 0;
  for (const auto& goal : trace.events("goal")) {
    (goal["side"] == "local" ? localGoals : visitingGoals) += 1;
    EXPECT_EQ(goal["score_local"], localGoals);
    EXPECT_EQ(goal["score_visiting"], visitingGoals);
  }
  EXPECT_EQ(localGoals, local);
  EXPECT_EQ(visitingGoals, visiting);

  // The panel for the result, and nothing of open play, is on the screen.
  const auto shown = [&](const char* name) {
    const engine::GameObject* object = run.test.world().find(name);
    return object != nullptr && object->activeInHierarchy();
  };
  EXPECT_EQ(shown("Youwin"), local > visiting);
  EXPECT_EQ(shown("Youlose"), local < visiting);
  EXPECT_EQ(shown("DrawPanel"), local == visiting);
  EXPECT_FALSE(shown("DualJoysticks"));
  EXPECT_FALSE(shown("ScorerPanel"));

  for (const auto& restart : trace.events("restart")) record.restarts.insert(restart["kind"]);
  record.goals += local + visiting;
}

TEST(AutoplayMatch, PlaysFromKickOffToTheEndScreenWithEveryRestartAndGoalsAcrossSeeds) {
  MatchRecord record;
  for (std::uint64_t seed = 1; seed <= 5; ++seed) playOneMatch(seed, record);
  EXPECT_EQ(record.restarts, (std::set<std::string>{"corner", "goal_kick", "throw_in"}));
  EXPECT_GT(record.goals, 0);
}

}  // namespace
}  // namespace scenes_test
