/*
 * Plays shoot-outs of alternating kicks, the player's and then the computer's, and checks the
 * score, result, reward and labels they lead to. Match wires the logic to a ShootOutWorld, and its
 * kick() drives a turn by raising GoalDetermine::EventFinishShoot instead of simulating a shot.
 * Goal totals, the kick count, the team index and the coins sit in statics or the global store, so
 * what one match leaves there is still present when the next begins.
 */
#include "penalty/SimpleMatchLogic.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "football/menus/SelectTeamManager.h"
#include "penalty/RunAfter.h"
#include "tests/penalty/ShootOutWorld.h"

namespace penalty_test {
namespace {

using penalty::Area;
using penalty::SimpleMatchLogic;

// The shoot-out's rules over the shot world, with labels, a result panel and five circles a side.
struct Match {
  explicit Match(ShootOutWorld& world) : w(world) {
    engine::GameObject& object = w.test.create(SimpleMatchLogic::kObjectName);
    auto label = [&](const char* name) { return &w.test.create(name).addComponent<engine::Text>(); };
    panel = &w.test.create("Result panel");
    panel->setActive(false);
    logic = &object.addComponent<SimpleMatchLogic>();
    logic->textCountGoalMe = label("Mine");
    logic->textCountGoalAI = label("Theirs");
    logic->textResult = label("Result");
    logic->textReward = label("Reward");
    logic->textCountTurn = label("Round");
    logic->panelResult = panel;
    for (int i = 0; i < 5; ++i) {
      logic->mycircles.emplace_back(&w.test.create("My circle"));
      logic->mycircles.back()->addComponent<engine::Image>();
      logic->EnemyCircles.emplace_back(&w.test.create("Their circle"));
      logic->EnemyCircles.back()->addComponent<engine::Image>();
    }
    // The first frame comes last, once the labels, panel and circles are all assigned, so the
    // logic runs it with everything in place.
    w.step();
  }
  // Decides the next kick and waits for the turn after it.
  void kick(bool goal) {
    // A miss is reported with Area::None, a goal with Area::Normal. Stepping 0.1 s past the delay
    // means the next turn has begun when kick() returns, so calls can follow one another directly.
    penalty::GoalDetermine::EventFinishShoot.raise(goal, goal ? Area::Normal : Area::None);
    w.stepSeconds(SimpleMatchLogic::kNextTurnDelay + 0.1);
  }
  std::string result() const { return logic->textResult->text(); }
  engine::Color circle(bool mine, int round) const {
    const auto& circles = mine ? logic->mycircles : logic->EnemyCircles;
    return circles[static_cast<std::size_t>(round)]->getComponent<engine::Image>()->color();
  }

  ShootOutWorld& w;
  SimpleMatchLogic* logic = nullptr;
  engine::GameObject* panel = nullptr;
};

// Letters alternate player, computer. "GMGGMGGMMM" reads GM GG MG GM MM: the player scores in
// rounds 1, 2 and 4, the computer in 2 and 3, so 3 to 2. A win pays 250 coins and moves the team
// index on by one, except from 6, where it stays; a draw or a loss changes neither.
TEST(SimpleMatchLogicTest, FiveRoundsDecideTheResultAndAWinPays) {
  struct Case {
    const char* kicks;  // the player's and the computer's kick of each round: G goal, M miss
    const char* result;
    int my, ai;
    int coins;
    int indexBefore, indexAfter;
  };
  const Case cases[] = {
      {"GMGGMGGMMM", "You Won", 3, 2, 250, 2, 3},
      {"GMGGMGGMGM", "You Won", 4, 2, 250, 6, 6},
      {"GGMMGMMGMM", "Duel", 2, 2, 0, 2, 2},
      {"MGMGMGMGMG", "You Lose", 0, 5, 0, 2, 2},
  };
  for (const Case& c : cases) {
    // The store and the index are global, so both are set again for each case, before the world is
    // built.
    engine::PreferenceStore::global().setInt("coins", 100);
    football::SelectTeamManager::myIndex = c.indexBefore;
    ShootOutWorld w;
    Match m(w);
    for (const char* k = c.kicks; *k; ++k) m.kick(*k == 'G');
    EXPECT_EQ(m.result(), c.result) << c.kicks;
    EXPECT_EQ(SimpleMatchLogic::MyGoal, c.my) << c.kicks;
    EXPECT_EQ(SimpleMatchLogic::AiGoal, c.ai) << c.kicks;
    EXPECT_TRUE(m.panel->activeSelf());
    EXPECT_EQ(engine::PreferenceStore::global().getInt("coins"), 100 + c.coins) << c.kicks;
    EXPECT_EQ(m.logic->textReward->text(), c.coins ? "+250 COINS" : "") << c.kicks;
    EXPECT_EQ(football::SelectTeamManager::myIndex, c.indexAfter) << c.kicks;
    EXPECT_EQ(m.logic->textCountGoalMe->text(), std::to_string(c.my));
    // A circle counts as scored when its green exceeds its red, which avoids tying the test to
    // exact colours. Kicks 0 and 1 are the two sides' first round.
    EXPECT_EQ(m.circle(true, 0).g > m.circle(true, 0).r, c.kicks[0] == 'G') << c.kicks;
    EXPECT_EQ(m.circle(false, 0).g > m.circle(false, 0).r, c.kicks[1] == 'G') << c.kicks;
  }
  // The last case leaves the static index at 2, which would carry over into whatever runs next in
  // this process.
  football::SelectTeamManager::myIndex = 1;
}

// Two kicks make a round. The spot is read before the first kick: the computer's turn must keep
// it, and only the kick that completes the round moves the ball to another x.
TEST(SimpleMatchLogicTest, TheComputerKicksFromThePlayersSpotAndEachRoundStartsElsewhere) {
  ShootOutWorld w;
  Match m(w);
  const float x = w.shoot().BallPositionX();
  const float z = w.shoot().BallPositionZ();
  m.kick(true);
  EXPECT_FLOAT_EQ(w.shoot().BallPositionX(), x);
  EXPECT_FLOAT_EQ(w.shoot().BallPositionZ(), z);
  EXPECT_EQ(m.logic->textCountTurn->text(), "1");
  m.kick(false);
  EXPECT_NE(w.shoot().BallPositionX(), x);
  EXPECT_EQ(m.logic->textCountTurn->text(), "2");
  EXPECT_EQ(SimpleMatchLogic::_count, 2);
}

TEST(SimpleMatchLogicTest, EnteringAfterAFinishedMatchStartsANewOne) {
  ShootOutWorld w;
  // Ten kicks are five full rounds, a finished match. The totals must be set before Match is
  // built, since its first frame is what clears them; the goal afterwards then counts as 1, not 4.
  SimpleMatchLogic::_count = 10;
  SimpleMatchLogic::MyGoal = 3;
  SimpleMatchLogic::AiGoal = 2;
  Match m(w);
  EXPECT_EQ(SimpleMatchLogic::_count, 0);
  EXPECT_EQ(SimpleMatchLogic::MyGoal, 0);
  EXPECT_EQ(m.logic->textCountGoalMe->text(), "0");
  m.kick(true);
  EXPECT_EQ(SimpleMatchLogic::MyGoal, 1);
}

TEST(SimpleMatchLogicTest, TheSliderPicksTheShootersLevel) {
  struct Case {
    float slider;
    int level;
  };
  // The expected levels equal three times the slider, rounded down: 0.34 gives 1.02 and so 1, 0.99
  // gives 2.97 and so 2. Level 3 is reached only at the very end of the slider.
  for (const Case c : {Case{0.0f, 0}, Case{0.34f, 1}, Case{0.5f, 1}, Case{0.99f, 2}, Case{1.0f, 3}}) {
    EXPECT_EQ(SimpleMatchLogic::shooterLevelFor(c.slider), c.level) << c.slider;
  }
  ShootOutWorld w;
  Match m(w);
  m.logic->OnChange_ShootAILevel(1.0f);
  EXPECT_FLOAT_EQ(m.logic->_curveLevel, 1.0f);
  EXPECT_FLOAT_EQ(m.logic->_difficultyShootLevel, 1.0f);
  m.logic->OnChange_ShootAILevel(0.99f);
  EXPECT_FLOAT_EQ(m.logic->_curveLevel, 0.8f);
}

}  // namespace
}  // namespace penalty_test
