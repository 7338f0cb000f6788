#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "art/football/PitchDimensions.h"
#include "engine/core/GameObject.h"
#include "engine/platform/PreferenceStore.h"
#include "football/match/Banda_Script.h"
#include "football/match/CoreGame.h"
#include "football/players/AutoplayPilot.h"
#include "football/players/Player.h"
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

// Play stops for two seconds before a restart is set up; a ball may take a moment to reach a line's
// volume after it has wholly crossed the line.
constexpr double kLongestOutOfPlay = football::Banda_Script::kDelayBeforeThrowIn + 2.0;

// Wholly over a touchline or a goal line (a ball in the goal mouth is a goal, not out of play).
bool outOfPlay(engine::Vector3 ball) {
  using D = art::PitchDimensions;
  constexpr float kBallRadius = 0.11f;
  const bool inGoalMouth = std::fabs(ball.x) < D::kGoalWidth / 2.0f && ball.y < D::kGoalHeight;
  return std::fabs(ball.x) > D::kHalfWidth + kBallRadius ||
         (std::fabs(ball.z) > D::kHalfLength + kBallRadius && !inGoalMouth);
}

struct MatchRecord {
  std::set<std::string> restarts;
  int goals = 0;
  int localGoals = 0;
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

  // However it went out, a ball out of play in open play is restarted within the delay before a restart.
  double outFor = 0.0;
  double longestOut = 0.0;
  ASSERT_TRUE(run.runUntil(kLongestMatch, [&] {
    const bool open = director.state == football::CoreGame::InGameState::PLAYING;
    outFor = open && outOfPlay(run.ball().transform().position()) ? outFor + MatchRun::kFrame : 0.0;
    longestOut = std::max(longestOut, outFor);
    return director.end;
  })) << "no final whistle";
  EXPECT_LT(longestOut, kLongestOutOfPlay);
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
  record.localGoals += local;
}

TEST(AutoplayMatch, PlaysFromKickOffToTheEndScreenWithEveryRestartAndGoalsAcrossSeeds) {
  MatchRecord record;
  for (std::uint64_t seed = 1; seed <= 6; ++seed) playOneMatch(seed, record);
  EXPECT_EQ(record.restarts, (std::set<std::string>{"corner", "goal_kick", "throw_in"}));
  EXPECT_GT(record.goals, 0);
  // The pilot plays as a fair person does: about as many goals for as against.
  EXPECT_GE(record.localGoals * 10, record.goals * 4) << record.localGoals << " of " << record.goals;
}

struct MatchShots {
  int shots = 0;
  int onTarget = 0;
};

// The human's shots in a match played to the final whistle with one device alone. A shot is on target
// when it goes in or the keeper has to stop it.
MatchShots playWith(football::AutoplayPilot::Device device, std::uint64_t seed) {
  using PlayerState = football::Player::Player_State;
  testing_support::TraceLog trace;
  MatchRun run(true, seed);
  run.test.world().findObjectOfType<football::AutoplayPilot>()->device = device;
  football::CoreGame& director = run.director();
  const engine::GameObject* keeper = director.GoalKeeper_Opponent.get();
  MatchShots match;
  const engine::GameObject* shooter = nullptr;
  std::vector<PlayerState> before(director.players.size());
  const bool whistled = run.runUntil(kLongestMatch, [&] {
    for (std::size_t i = 0; i < director.players.size(); ++i) {
      const PlayerState now = director.players[i]->getComponent<football::Player>()->state;
      if (now == PlayerState::SHOOTING && before[i] != now) {
        ++match.shots;
        shooter = director.players[i].get();
      }
      before[i] = now;
    }
    // The keeper's touch straight after a shot, before anyone else's, is a save.
    const engine::GameObject* toucher = director.lastTouched.get();
    if (shooter && toucher == keeper) ++match.onTarget;
    if (toucher != shooter) shooter = nullptr;
    return director.end;
  });
  EXPECT_TRUE(whistled) << "no final whistle, seed " << seed;
  for (const auto& goal : trace.events("goal")) match.onTarget += goal["side"] == "local" ? 1 : 0;
  return match;
}

// A person at the keyboard, or with a pad, plays whole matches with them alone: steering, passing and
// shooting on target, to the final whistle.
TEST(AutoplayMatch, TheKeyboardAloneAndAPadAlonePlayMatchesThroughWithShotsOnTarget) {
  using Device = football::AutoplayPilot::Device;
  for (const Device device : {Device::Keyboard, Device::Pad}) {
    SCOPED_TRACE(device == Device::Keyboard ? "keyboard" : "pad");
    int shots = 0;
    int onTarget = 0;
    // Enough matches that a pair of goalless ones, as football has, still leaves shots to judge.
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
      const MatchShots match = playWith(device, seed);
      shots += match.shots;
      onTarget += match.onTarget;
    }
    EXPECT_GT(shots, 0);
    EXPECT_GT(onTarget, 0) << "no shot on target of " << shots;
  }
}

}  // namespace
}  // namespace scenes_test
