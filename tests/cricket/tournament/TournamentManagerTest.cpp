/*
 * Plays whole tournament runs through the manager and checks opponents, targets, brackets and end
 * results. A run starts with Restart, which also draws each pool's qualifiers, then
 * FindFirstOpponent, and from there each FindNextOpponent call reports the last match as won or
 * lost and returns the next opponent or -1. Wins, losses, the required runs and the current
 * opponent are read through the class itself rather than the instance, so every test begins its
 * run with a Restart.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "cricket/match/TeamData.h"
#include "cricket/tournament/TournamentManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Text.h"
#include "tests/support/TestWorld.h"

namespace {

using cricket::Bracket;
using cricket::TournamentManager;

// The game's fourteen teams in their two pools, with a display for every bracket.
class TournamentManagerTest : public ::testing::Test {
 protected:
  // The references are bound from the test world, which is declared first and therefore exists by
  // then. The body then gives each bracket display real texts and marks for the manager to fill
  // in.
  TournamentManagerTest()
      : data(test.create("Teams").addComponent<cricket::TeamData>()),
        tournament(test.create("Tournament").addComponent<TournamentManager>()) {
    // A fixed seed makes the draws of the qualifiers repeat from one test run to the next.
    engine::Random::global().seed(20261224);
    for (cricket::BracketUI* ui : displays()) {
      ui->teamName1 = &test.create("Name1").addComponent<engine::Text>();
      ui->teamName2 = &test.create("Name2").addComponent<engine::Text>();
      // The loop walks over the addresses of the four pointer fields, so writing through mark
      // fills the fields of the display itself.
      for (auto* mark : {&ui->enableOnWin1, &ui->enableOnLoss1, &ui->enableOnWin2, &ui->enableOnLoss2}) {
        *mark = &test.create("Mark");
      }
    }
    hideMarks();
  }

  // Marks stay shown after a run, so a test that plays a second run must hide them first or it
  // would see the old result.
  void hideMarks() {
    for (cricket::BracketUI* ui : displays()) {
      for (auto* mark : {&ui->enableOnWin1, &ui->enableOnLoss1, &ui->enableOnWin2, &ui->enableOnLoss2}) {
        (*mark)->setActive(false);
      }
    }
  }

  // The pointers lead into the manager's own uiStuff, so what the fixture writes there is what the
  // manager uses.
  std::vector<cricket::BracketUI*> displays() {
    cricket::UIStuff& ui = tournament.uiStuff;
    return {&ui.quarterFinalBrackets[0],
            &ui.quarterFinalBrackets[1],
            &ui.quarterFinalBrackets[2],
            &ui.quarterFinalBrackets[3],
            &ui.semiFinalBrackets[0],
            &ui.semiFinalBrackets[1],
            &ui.finalBracket};
  }

  // Starts a run for the team and wins every pool match; the pool opponents in the order met.
  std::vector<int> winPoolStage(int team) {
    // In a pool of seven the loop makes five calls, because the current opponent is already -1
    // once the sixth has been handed out. The result of that sixth match is still open, and the
    // caller's next FindNextOpponent reports it.
    tournament.Restart(team);
    std::vector<int> met{tournament.FindFirstOpponent()};
    while (TournamentManager::GetCurrentOpponent() >= 0) met.push_back(tournament.FindNextOpponent(true));
    return met;
  }

  // The team must be in the bracket; for a team in neither place this returns team1.
  static int partner(const Bracket& bracket, int team) {
    return bracket.team1 == team ? bracket.team2 : bracket.team1;
  }

  // Must stay the first member: the two references below are made from it, and members are
  // initialised in the order of declaration.
  testing_support::TestWorld test;
  cricket::TeamData& data;
  TournamentManager& tournament;
};

// Teams 0 and 4 belong to pool 0 and teams 9 and 13 to pool 1, so both pools are tried from
// different places in their lists.
TEST_F(TournamentManagerTest, APoolStageMeetsEveryOtherTeamOfTheOwnPoolOnceWithTheTargetsInTurn) {
  for (const int team : {0, 4, 9, 13}) {
    const std::vector<int>& ownPool = tournament.pools[team < 7 ? 0 : 1].teams;
    tournament.Restart(team);
    EXPECT_EQ(TournamentManager::RequiredRuns(), 8);
    const int first = tournament.FindFirstOpponent();
    EXPECT_EQ(TournamentManager::wins, 0) << "the first opponent is no result";
    EXPECT_EQ(TournamentManager::RequiredRuns(), 8);
    EXPECT_FALSE(TournamentManager::InFinals());
    std::vector<int> met{first};
    // The steps grow by one each time: 8 + 1 = 9, 9 + 2 = 11, 11 + 3 = 14, 14 + 4 = 18 and 18 + 5
    // = 23.
    const int targets[] = {9, 11, 14, 18, 23};
    for (const int target : targets) {
      met.push_back(tournament.FindNextOpponent(true));
      EXPECT_EQ(TournamentManager::RequiredRuns(), target);
    }
    EXPECT_EQ(TournamentManager::wins, 5);
    EXPECT_EQ(TournamentManager::GetCurrentOpponent(), -1) << "no pool opponent left";
    std::vector<int> expected = ownPool;
    expected.erase(std::find(expected.begin(), expected.end(), team));
    // Opponents come in a drawn order, so they are sorted before the comparison; this relies on
    // the pool list itself being ascending.
    std::sort(met.begin(), met.end());
    EXPECT_EQ(met, expected) << "team " << team;
  }
}

TEST_F(TournamentManagerTest, SeedingPutsThePlayerAtHisPlaceMinusLossesAgainstTheOtherPool) {
  struct Case {
    int team;
    int poolLosses;
    // Index of the player's quarter-final. For pool 0 it equals the losses, for pool 1 it is 3
    // minus the losses: team 11 with two losses lands in 3 - 2 = 1.
    int quarterFinal;
  };
  // Without losses the player is his pool's first qualifier; each loss seeds him one place lower.
  const Case cases[] = {{2, 0, 0}, {2, 1, 1}, {2, 3, 3}, {11, 0, 3}, {11, 2, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE("team " + std::to_string(c.team) + ", losses " + std::to_string(c.poolLosses));
    tournament.Restart(c.team);
    const int ownPool = c.team < 7 ? 0 : 1;
    // The other pool's qualifiers are known straight after Restart, and this copy keeps them as
    // they were before the first match.
    const std::vector<int> otherWinners = tournament.pools[std::size_t(1 - ownPool)].winners;
    ASSERT_EQ(otherWinners.size(), 4u);
    tournament.FindFirstOpponent();
    // The first poolLosses results are defeats and the rest wins. With three losses, the most a
    // run survives, the calls report loss, loss, loss, win, win, and the call after the loop adds
    // the sixth result.
    for (int i = 0; i < 5; ++i) tournament.FindNextOpponent(i >= c.poolLosses);
    const int opponent = tournament.FindNextOpponent(true);
    EXPECT_TRUE(TournamentManager::InFinals());
    ASSERT_EQ(tournament.quarterFinals().size(), 4u);
    const Bracket& bracket = tournament.quarterFinals()[std::size_t(c.quarterFinal)];
    EXPECT_TRUE(bracket.contains(c.team));
    EXPECT_EQ(opponent, partner(bracket, c.team));
    // Quarter-final i meets the other pool's qualifier chosen (4 - i)-th, or i-th when the player is in
    // pool 1.
    EXPECT_EQ(opponent, otherWinners[std::size_t(ownPool == 0 ? 3 - c.quarterFinal : c.quarterFinal)]);
    // Read only now, because the player takes his place among his own pool's winners after the
    // pool stage; the index is his number of losses.
    const std::vector<int>& ownWinners = tournament.pools[std::size_t(ownPool)].winners;
    EXPECT_EQ(ownWinners[std::size_t(c.poolLosses)], c.team);
    EXPECT_EQ(bracket.myUI.teamName1->text(), data.teams[std::size_t(bracket.team1)].name);
  }
}

// The lost final is played first and the won one second, on the same manager, so the second pass
// also shows that Restart clears the first run.
TEST_F(TournamentManagerTest, AWonRunEndsWithTheFinalAndALostFinalWithSecondPlace) {
  for (const bool finalWon : {false, true}) {
    hideMarks();
    winPoolStage(5);
    // This call reports the sixth pool match as won and so opens the quarter-finals.
    const int quarterFinalist = tournament.FindNextOpponent(true);
    EXPECT_EQ(TournamentManager::RequiredRuns(), 29);
    const int semiFinalist = tournament.FindNextOpponent(true);
    EXPECT_EQ(TournamentManager::RequiredRuns(), 36);
    ASSERT_EQ(tournament.semiFinals().size(), 2u);
    // The semi-final opponent came through a different quarter-final, so it cannot be the team
    // just beaten.
    EXPECT_NE(semiFinalist, quarterFinalist);
    const int finalist = tournament.FindNextOpponent(true);
    EXPECT_EQ(TournamentManager::RequiredRuns(), 44);
    ASSERT_EQ(tournament.finals().size(), 1u);
    EXPECT_EQ(finalist, partner(tournament.finals()[0], 5));
    // The player's bracket shows him through: his win mark and the other side's loss mark.
    const Bracket& semiFinal = *std::find_if(tournament.semiFinals().begin(), tournament.semiFinals().end(),
                                             [](const Bracket& b) { return b.contains(5); });
    // The player may stand on either side of the bracket, and the marks are numbered by side, so
    // each check below picks its mark by this flag.
    const bool playerIsTeam1 = semiFinal.team1 == 5;
    EXPECT_TRUE((playerIsTeam1 ? semiFinal.myUI.enableOnWin1 : semiFinal.myUI.enableOnWin2)->activeSelf());
    EXPECT_TRUE((playerIsTeam1 ? semiFinal.myUI.enableOnLoss2 : semiFinal.myUI.enableOnLoss1)->activeSelf());
    EXPECT_FALSE((playerIsTeam1 ? semiFinal.myUI.enableOnLoss1 : semiFinal.myUI.enableOnLoss2)->activeSelf());

    // Reports the final itself, after which there is no opponent whichever way it went. A won run
    // counts six pool wins and three knockout wins, 9 in all, and a lost final leaves 8.
    EXPECT_EQ(tournament.FindNextOpponent(finalWon), -1);
    EXPECT_TRUE(finalWon ? TournamentManager::WonTourney() : TournamentManager::GotSecond());
    EXPECT_EQ(TournamentManager::wins, finalWon ? 9 : 8);
  }
}

// Stage 0 loses the quarter-final and stage 1 the semi-final. The next stage must still be filled
// with other teams, although the player's run is over.
TEST_F(TournamentManagerTest, AKnockoutLossEndsTheRunForThePlayerWithoutReadingOutsideTheWinners) {
  for (const int lostStage : {0, 1}) {
    winPoolStage(8);
    // Closes the sixth pool match; the second call, made for stage 1, wins the quarter-final.
    tournament.FindNextOpponent(true);
    if (lostStage == 1) tournament.FindNextOpponent(true);
    EXPECT_EQ(tournament.FindNextOpponent(false), -1) << "lost in stage " << lostStage;
    const std::vector<Bracket>& nextStage = lostStage == 0 ? tournament.semiFinals() : tournament.finals();
    ASSERT_FALSE(nextStage.empty());
    for (const Bracket& bracket : nextStage) EXPECT_FALSE(bracket.contains(8));
  }
  // The state here is that of the last pass, where the semi-final was lost, and even a reported
  // win brings no further opponent.
  EXPECT_EQ(tournament.FindNextOpponent(true), -1) << "the player is not in the final";
}

// Three losses still move the target along, 8 to 9 to 11 to 14. The fourth is counted as a loss
// but leaves the target at 14.
TEST_F(TournamentManagerTest, TheFourthLossEndsTheRunBeforeTheMatchNumberMoves) {
  tournament.Restart(3);
  tournament.FindFirstOpponent();
  for (int i = 0; i < 3; ++i) EXPECT_GE(tournament.FindNextOpponent(false), 0);
  EXPECT_EQ(TournamentManager::RequiredRuns(), 14);
  EXPECT_EQ(tournament.FindNextOpponent(false), -1);
  EXPECT_EQ(TournamentManager::losses, 4);
  EXPECT_EQ(TournamentManager::RequiredRuns(), 14);
}

// With two entries the start uses 8 and the first win 9; the second win runs past the list and
// gives the largest int instead of reading beyond it.
TEST_F(TournamentManagerTest, TheTargetIsOutOfReachOnceTheProgressionRunsOut) {
  tournament.runsRequiredProgression = {8, 9};
  tournament.Restart(0);
  tournament.FindFirstOpponent();
  tournament.FindNextOpponent(true);
  EXPECT_EQ(TournamentManager::RequiredRuns(), 9);
  tournament.FindNextOpponent(true);
  EXPECT_EQ(TournamentManager::RequiredRuns(), std::numeric_limits<int>::max());
}

TEST_F(TournamentManagerTest, QualifiersFollowSkillAndAPoolThatCannotQualifyStillFinishes) {
  // Pool 1 (teams 7 to 13): two never qualify; pool 0: nobody ever does.
  for (cricket::Team& team : data.teams) team.skill = 0;
  // Five teams of pool 1 can qualify and one of them is the player's, which leaves exactly the
  // four others for the four places.
  for (const int team : {7, 8, 9, 10, 11}) data.teams[std::size_t(team)].skill = 100;
  // The capture has to be in place before Restart, where the qualifiers are drawn and the warning
  // is logged.
  engine::log::Capture log;
  tournament.Restart(10);
  const std::vector<int>& own = tournament.pools[1].winners;
  // Compared as a set, because the order in which the four are drawn is random.
  EXPECT_EQ(std::set<int>(own.begin(), own.end()), (std::set<int>{7, 8, 9, 11}));
  const std::vector<int>& other = tournament.pools[0].winners;
  EXPECT_EQ(other, (std::vector<int>{0, 1, 2, 3})) << "each place falls back to the first team left";
  EXPECT_TRUE(log.contains(engine::log::Level::Warning,
                           "No team of a tournament pool qualified in 10000 draws; team 0 goes through"));
}

TEST_F(TournamentManagerTest, AnUnknownTeamOrATooSmallPoolGivesNoKnockoutOpponent) {
  engine::log::Capture log;
  // Only the other pool is cut down, so team 0 can still play its full pool stage before the
  // missing qualifier matters.
  tournament.pools[1].teams = {7, 8, 9};
  winPoolStage(0);
  EXPECT_EQ(tournament.FindNextOpponent(true), -1);
  EXPECT_TRUE(
      log.contains(engine::log::Level::Error, "A tournament pool has only 3 of the 4 qualifiers it needs"));
  // A Restart with an unknown team must also drop the opponent of the run before it, so both ways
  // of asking give -1.
  tournament.Restart(42);
  EXPECT_TRUE(log.contains(engine::log::Level::Error, "Team 42 is in no tournament pool"));
  EXPECT_EQ(TournamentManager::GetCurrentOpponent(), -1);
  EXPECT_EQ(tournament.FindFirstOpponent(), -1);
}

}  // namespace
