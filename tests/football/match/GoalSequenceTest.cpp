/*
 * Drives a match through a goal and the restart after it, checking the director's state, the
 * score, the figures' poses and the ball's owner on the way. The fixture puts two players on each
 * side and freezes them; scoreAgainst then throws the ball at a goal and reports the entry itself.
 * From there the tests step frames or wait for a state with runUntil. Order counts: the score and
 * PRE_GOAL are there as soon as the entry is reported, while the later states need frames.
 */
#include <vector>

#include <gtest/gtest.h>

#include "tests/football/match/MatchWorld.h"
#include "tests/shell/TraceLog.h"

namespace football_test {
namespace {

// From a goal reported by the goal mouth to the conceding keeper's throw back into play.
class GoalSequenceTest : public ::testing::Test {
 protected:
  GoalSequenceTest() {
    locals_ = {&world_.local("L0", {-4.0f, 0.0f, -6.0f}), &world_.local("L1", {4.0f, 0.0f, -10.0f})};
    visitors_ = {&world_.visitor("V0", {-3.0f, 0.0f, 12.0f}), &world_.visitor("V1", {5.0f, 0.0f, 8.0f})};
    // Comes after the players are made, because it holds still just those already registered with
    // the director.
    world_.startStill();
  }

  // The ball flies into the goal of `keeper`'s team.
  void scoreAgainst(football::Goal& goal) {
    const float z = goal.transform().position().z;
    world_.putBall({0.0f, 1.0f, z});
    // Set after putBall, which zeroes the speed. The sign follows the goal's end: the visitors'
    // mouth at z = 31 gets +9, the local one at z = -31 gets -9.
    world_.body->setVelocity({0.0f, 0.0f, z > 0.0f ? 9.0f : -9.0f});
    goal.entered(world_.ball->gameObject());
  }
  bool allIn(const std::vector<Player*>& team, PlayerState s) const {
    for (const Player* p : team) {
      if (p->state != s) return false;
    }
    return true;
  }

  MatchWorld world_;
  std::vector<Player*> locals_;
  std::vector<Player*> visitors_;
};

TEST_F(GoalSequenceTest, ALocalGoalIsCelebratedThenTheVisitingKeeperThrowsTheBallOut) {
  testing_support::TraceLog trace;
  CoreGame& d = *world_.director;
  // The players have wandered from their homes before the goal.
  for (Player* p : locals_) p->transform().setPosition(p->initialPosition + Vector3(3.0f, 0.0f, 5.0f));
  scoreAgainst(*world_.visitorsGoal);
  ASSERT_EQ(d.state, MatchState::PRE_GOAL);
  EXPECT_EQ(d.score_local, 1);

  world_.test.step();
  EXPECT_EQ(d.state, MatchState::GOAL);
  EXPECT_TRUE(allIn(locals_, PlayerState::CELEBRATION));
  EXPECT_TRUE(allIn(visitors_, PlayerState::SAD));

  // With the step above this makes 191 frames, or 3.82 s. The wait below adds up to 20 more, so
  // the celebration has to end between 3.82 s and about 4.22 s.
  world_.run(3.8f);
  EXPECT_EQ(d.state, MatchState::GOAL) << "the celebration lasts about 4 s";
  EXPECT_EQ(world_.localKeeper->state, KeeperState::RESTING);
  ASSERT_TRUE(world_.runUntil(MatchState::PREPARE_TO_KICK_OFF, 0.4f));
  EXPECT_FLOAT_EQ(d.timeToKickOff, 4.0f);

  world_.test.step();
  EXPECT_EQ(d.state, MatchState::KICK_OFF);
  EXPECT_EQ(world_.ball->owner.get(), &world_.visitingKeeper->gameObject());
  EXPECT_TRUE(world_.body->isKinematic());
  EXPECT_EQ(world_.visitingKeeper->state, KeeperState::PASS_HAND);
  EXPECT_TRUE(world_.visitingKeeper->animation()->isPlaying("gk_throw_up"));
  EXPECT_FALSE(d.scoredbylocal);
  EXPECT_FALSE(d.scoredbyvisiting);

  world_.test.step();
  EXPECT_EQ(d.state, MatchState::PLAYING);
  for (const Player* p : locals_) {
    // The shift of (3, 0, 5) put them about 5.8 units from home, so a distance under 0.3 shows
    // they were brought back.
    EXPECT_LT(Vector3::distance(p->transform().position(), p->initialPosition), 0.3f)
        << p->gameObject().name();
  }

  // The keeper lets the ball go about 0.65 into its throw, toward its first team-mate.
  while (world_.body->isKinematic() && world_.test.time().time() < 30.0) world_.test.step();
  // Tells a real release from the loop's 30 s limit, which would end the wait with the ball still
  // held.
  ASSERT_FALSE(world_.body->isKinematic());
  EXPECT_EQ(visitors_[0]->state, PlayerState::WAITING_FOR_PASS);

  std::vector<std::string> path;
  for (const auto& e : trace.events("state")) path.push_back(e["to"]);
  EXPECT_EQ(path,
            (std::vector<std::string>{"PRE_GOAL", "GOAL", "PREPARE_TO_KICK_OFF", "KICK_OFF", "PLAYING"}));
}

TEST_F(GoalSequenceTest, AGoalConcededMakesTheLocalKeeperThrowAndTheVisitorsCelebrate) {
  CoreGame& d = *world_.director;
  scoreAgainst(*world_.localGoal);
  EXPECT_EQ(d.score_visiting, 1);
  world_.test.step();
  EXPECT_TRUE(allIn(locals_, PlayerState::SAD));
  EXPECT_TRUE(allIn(visitors_, PlayerState::CELEBRATION));
  ASSERT_TRUE(world_.runUntil(MatchState::KICK_OFF, 5.0f));
  EXPECT_EQ(world_.ball->owner.get(), &world_.localKeeper->gameObject());
  EXPECT_EQ(world_.localKeeper->state, KeeperState::PASS_HAND);
  EXPECT_NE(world_.visitingKeeper->state, KeeperState::PASS_HAND);
}

// A keeper the celebration left in his own net throws from his place in front of it: from the net, the
// ball in his hands is in the goal mouth again, a goal at every throw.
TEST_F(GoalSequenceTest, AKeeperLeftInTheNetThrowsFromHisPlace) {
  CoreGame& d = *world_.director;
  GoalKeeperr& keeper = *world_.localKeeper;
  const Vector3 post = keeper.initial_Position;
  scoreAgainst(*world_.localGoal);
  world_.test.step();
  // At 3.52 s after the goal the celebration is still on, so the move into the net, 3 units behind
  // the keeper's place, happens before the restart.
  world_.run(3.5f);
  keeper.transform().setPosition(world_.localGoal->transform().position());
  ASSERT_TRUE(world_.runUntil(MatchState::KICK_OFF, 1.0f));
  EXPECT_LT(Vector3::distance(keeper.transform().position(), post), 0.3f);
  while (world_.body->isKinematic() && world_.test.time().time() < 30.0) world_.test.step();
  EXPECT_GT(world_.ball->transform().position().z, -MatchWorld::kGoalLineZ)
      << "let go in front of the goal line";
  EXPECT_EQ(d.score_visiting, 1);
}

TEST_F(GoalSequenceTest, ABallBackInTheNetDuringTheCelebrationChangesNothing) {
  CoreGame& d = *world_.director;
  scoreAgainst(*world_.visitorsGoal);
  world_.run(2.0f);
  ASSERT_EQ(d.state, MatchState::GOAL);
  scoreAgainst(*world_.visitorsGoal);
  EXPECT_EQ(d.score_local, 1);
  // MatchWorld empties the store when it is built, so a value of 1 means this match counted one
  // goal and the second entry added none.
  EXPECT_EQ(engine::PreferenceStore::global().getInt("Goals"), 1);
  ASSERT_TRUE(world_.runUntil(MatchState::KICK_OFF, 5.0f));
  EXPECT_EQ(world_.ball->owner.get(), &world_.visitingKeeper->gameObject())
      << "the restart still follows the goal";
}

}  // namespace
}  // namespace football_test
