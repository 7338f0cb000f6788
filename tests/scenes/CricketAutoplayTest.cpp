/*
 * Lets the computer's pilot play cricket and judges the outcome in two ways: by the events the
 * trace recorded and by how many chases are won at a given timing error. The trace is opened
 * before the world it listens to; once play stops, its events are either rebuilt into innings and
 * compared with the totals each innings reported, or read as a list of scene loads. The chase
 * tests take one fixed seed per match, overwrite the pilot's errors and the target after the first
 * step, then play until the game is over. Pilot flags and launch options are static, so they carry
 * over between tests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "cricket/match/CricketPilot.h"
#include "cricket/match/GameManager1.h"
#include "cricket/tournament/TournamentManager.h"
#include "engine/app/LaunchOptions.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/platform/HouseAdNetwork.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/render/Screen.h"
#include "scenes/Cricket.h"
#include "scenes/MainMenu.h"
#include "scenes/Scenes.h"
#include "shell/AdsManager.h"
#include "shell/HouseCard.h"
#include "shell/SceneTable.h"
#include "tests/scenes/CricketRun.h"
#include "tests/shell/TraceLog.h"
#include "tests/support/TestWorld.h"

namespace scenes_test {
namespace {

using cricket::CricketPilot;
using cricket::GameManager1;
using testing_support::CricketRun;

// One innings as the trace tells it.
struct Innings {
  int deliveries = 0;
  int runs = 0;
  int wickets = 0;
  nlohmann::json end;
};

// Rebuilds the innings from four separate lists of events by merging them on their frame and
// cutting the result at each innings_end. The running totals are checked on the way, so a wrong
// total fails here and not in the caller.
std::vector<Innings> inningsOf(const testing_support::TraceLog& trace) {
  // There is always one open innings at the back, so played.back() is valid from the first event
  // on.
  std::vector<Innings> played(1);
  // The events of the four kinds in the order they happened.
  std::vector<nlohmann::json> events;
  for (const char* name : {"delivery", "runs", "wicket", "innings_end"}) {
    for (auto& event : trace.events(name)) events.push_back(event);
  }
  // The sort must be stable: events of one frame keep the order of the names above, so runs or a
  // wicket on the frame an innings ends are counted before innings_end closes it.
  std::stable_sort(events.begin(), events.end(), [](const nlohmann::json& a, const nlohmann::json& b) {
    return a["frame"].get<long long>() < b["frame"].get<long long>();
  });
  for (const nlohmann::json& event : events) {
    Innings& now = played.back();
    const std::string name = event["event"];
    if (name == "delivery") ++now.deliveries;
    if (name == "runs") {
      // The sum starts again with each innings: strokes of 4 and then 1 must carry totals of 4 and
      // 5.
      now.runs += event["runs"].get<int>();
      EXPECT_EQ(event["total"].get<int>(), now.runs) << "each stroke's total counts every stroke before it";
    }
    if (name == "wicket") ++now.wickets;
    if (name == "innings_end") {
      now.end = event;
      played.emplace_back();
    }
  }
  // Drops the innings opened after the last innings_end, along with anything counted in it. With
  // no events the result is empty.
  played.pop_back();
  return played;
}

TEST(CricketAutoplayTest, AutoplayedTournamentsRunToALossOrTheFinalWithTracedRunsAddingUpToTheScoreboard) {
  int finals = 0;
  for (std::uint64_t seed : {1u, 2u, 3u, 4u}) {
    testing_support::TraceLog trace;
    CricketRun run(seed, true);
    // A run ends with the scene loaded again: after a loss, or after the final.
    const bool ended = run.playUntil([&] { return CricketPilot::runEnded; }, 1800.0);
    ASSERT_TRUE(ended) << "seed " << seed;
    const auto stages = trace.events("tournament");
    ASSERT_FALSE(stages.empty()) << seed;
    const std::vector<Innings> played = inningsOf(trace);
    // Equal sizes, with stages known not to be empty, also make played.back() below valid.
    ASSERT_EQ(played.size(), stages.size()) << "one innings per match of the run, seed " << seed;
    for (const Innings& innings : played) {
      EXPECT_EQ(innings.end["runs"].get<int>(), innings.runs) << seed;
      EXPECT_LE(innings.deliveries, 24) << seed;
      // The comparison is strict: against a target of 8, 8 runs lose and 9 win.
      EXPECT_EQ(innings.end["won"].get<bool>(), innings.runs > innings.end["target"].get<int>()) << seed;
    }
    const bool lost = !played.back().end["won"].get<bool>();
    const bool reachedTheFinal = stages.back()["stage"] == "final";
    EXPECT_TRUE(lost || reachedTheFinal) << "seed " << seed;
    // Written as match + 1 so the last match is left out without subtracting from an unsigned
    // size: of three matches, 0 and 1 are checked.
    for (std::size_t match = 0; match + 1 < played.size(); ++match)
      EXPECT_TRUE(played[match].end["won"].get<bool>())
          << "only the last match of a run is lost, seed " << seed;
    // Counts finals reached, whether won or lost; one among the four seeds is enough.
    finals += reachedTheFinal ? 1 : 0;
    std::printf("seed %llu: %zu matches, last stage %s, %s\n", static_cast<unsigned long long>(seed),
                played.size(), stages.back()["stage"].get<std::string>().c_str(), lost ? "lost" : "won");
  }
  EXPECT_GE(finals, 1) << "a pilot with a person's timing goes deep into a tournament";
}

// A pilot that meets each ball at its arrival wins the first chase nearly every time; one that swings
// at any time to either side rarely does.
TEST(CricketAutoplayTest, PerfectTimingWinsTheFirstChaseAndRandomTimingRarelyDoes) {
  constexpr int kMatches = 12;
  // Both pilots meet the same seeds, 100 to 111, so the two counts differ by the pilot's settings
  // and not by the choice of matches.
  auto winsOf = [](float timingError, float wrongSideChance) {
    int wins = 0;
    for (int match = 0; match < kMatches; ++match) {
      CricketRun run(std::uint64_t(100 + match), false);
      // The pilot and the tournament manager must exist by the end of this step, because the next
      // lines write through them.
      run.test.step();
      run.pilot()->timingError = timingError;
      run.pilot()->wrongSideChance = wrongSideChance;
      cricket::TournamentManager::single->runsRequiredProgression = {8};
      const bool over = run.playUntil(
          [&] { return run.director() && run.director()->gameIsOver() && run.director()->waitingForTap(); },
          400.0);
      // An EXPECT, since the ASSERT macros return without a value and this lambda returns an int.
      EXPECT_TRUE(over) << match;
      // The director is asked only when the match ended; one that ran out of time counts as not
      // won.
      wins += over && run.director()->won() ? 1 : 0;
    }
    return wins;
  };
  const int perfect = winsOf(0.0f, 0.0f);
  const int random = winsOf(1.5f, 0.5f);
  std::printf("first chase won: perfect timing %d/%d, random timing %d/%d\n", perfect, kMatches, random,
              kMatches);
  // At least 11 of 12 for perfect timing, at most 3 of 12 for random.
  EXPECT_GE(perfect, kMatches - 1);
  EXPECT_LE(random, kMatches / 4);
}

// The chase is a contest for a person: one whose swings stray by a tenth of a second, to the wrong side
// one ball in seven, wins the first match's chase but not every final's; the pilot's sharper timing
// wins most finals.
TEST(CricketAutoplayTest, TheFinalsChaseNeedsGoodTimingWhileTheFirstIsWithinAnyonesReach) {
  constexpr int kMatches = 10;
  // A kind of player and a target, with inclusive bounds on the wins out of ten: 9 to 10, 0 to 7
  // and 5 to 10 for the cases below.
  struct Case {
    const char* who;
    float timingError;
    float wrongSideChance;
    int target;
    int fewestWins;
    int mostWins;
  };
  // Read from a default-built pilot, so the last case follows the pilot's own settings if they are
  // retuned.
  const float sharp = CricketPilot().timingError;
  const float sharpSide = CricketPilot().wrongSideChance;
  const Case cases[] = {
      {"a casual player, first match", 0.09f, 0.15f, 8, kMatches - 1, kMatches},
      {"a casual player, final", 0.09f, 0.15f, 44, 0, kMatches - 3},
      {"the pilot, final", sharp, sharpSide, 44, kMatches / 2, kMatches},
  };
  for (const Case& c : cases) {
    int wins = 0;
    for (int match = 0; match < kMatches; ++match) {
      CricketRun run(std::uint64_t(500 + match), false);
      run.test.step();
      run.pilot()->timingError = c.timingError;
      run.pilot()->wrongSideChance = c.wrongSideChance;
      cricket::TournamentManager::single->runsRequiredProgression = {c.target};
      const bool over = run.playUntil(
          [&] { return run.director() && run.director()->gameIsOver() && run.director()->waitingForTap(); },
          400.0);
      // Stops the test here, as the next line needs a director whose game has finished.
      ASSERT_TRUE(over) << c.who;
      wins += run.director()->won() ? 1 : 0;
    }
    std::printf("%s, target %d: won %d/%d\n", c.who, c.target, wins, kMatches);
    EXPECT_GE(wins, c.fewestWins) << c.who;
    EXPECT_LE(wins, c.mostWins) << c.who;
  }
}

TEST(CricketAutoplayTest, TheMenuAutoplayWalksIntoCricketPlaysARunAndComesHome) {
  engine::PreferenceStore::global().deleteAll();
  engine::Random::global().seed(7);
  // Static values left by the tests above would otherwise still be set when this run starts.
  CricketPilot::runsStarted = 1;
  CricketPilot::runEnded = false;
  shell::AdsManager::setNetwork(std::make_shared<engine::HouseAdNetwork>(shell::HouseCard::cards().size()));
  engine::Options options;
  options.autoplay = true;
  engine::setLaunchOptions(options);
  engine::Screen::setSize(1280, 720);
  testing_support::TraceLog trace;
  testing_support::TestWorld test{1.0 / 30.0};
  // The menu and the cricket scene alone: cricket is the one way to play the menu offers.
  scenes::add(test.world().scenes(), shell::SceneTable::MainMenu, scenes::buildMainMenu);
  scenes::add(test.world().scenes(), shell::SceneTable::Cricket, scenes::buildCricket);
  test.world().loadScene(shell::SceneTable::MainMenu.name);
  test.world().applyPendingSceneLoad();
  std::vector<std::string> scenes;
  // At a thirtieth of a second a step this allows about 27,000 steps; normally the fourth scene
  // load ends the loop first.
  const double end = test.time().time() + 900.0;
  while (test.time().time() < end && scenes.size() < 4) {
    test.step();
    // The trace returns every load so far, so the list is rebuilt each step; appending would
    // repeat names and reach four too early.
    scenes.clear();
    for (const auto& load : trace.events("scene")) scenes.push_back(load["name"]);
  }
  engine::setLaunchOptions(engine::Options{});
  // The single match ends with the scene loaded again; from its chooser the pilot goes home.
  EXPECT_EQ(scenes, (std::vector<std::string>{"MainMenu", "Cricket", "Cricket", "MainMenu"}));
  // A single innings shows that the second load of the cricket scene did not lead to another
  // match.
  EXPECT_EQ(trace.events("innings_end").size(), 1u);
}

}  // namespace
}  // namespace scenes_test
