/*
 * Checks that free practice prepares the next kick by itself once a shot is decided. The tests
 * raise the finish event by hand instead of playing a shot into the goal, then let time run to
 * either side of the reset delay. Prepared turns are counted through a static event, which shows
 * both a missing set-up and one too many.
 */
#include "penalty/AutoResetAfterShootFinish.h"

#include <gtest/gtest.h>

#include "penalty/RunAfter.h"
#include "penalty/Wall.h"
#include "tests/penalty/ShootOutWorld.h"

namespace penalty_test {
namespace {

using penalty::Area;
using penalty::AutoResetAfterShootFinish;

// Free practice over the shot world: the computer shooter's ball, the keeper and the practice reset,
// counting the turns prepared after the start.
struct Practice {
  // The step lets the new component start before the counter subscribes, so a turn prepared during
  // start-up is not counted.
  Practice() : w(ShootOutWorld::Options{true, true, false}) {
    reset = &w.test.create("Practice").addComponent<AutoResetAfterShootFinish>();
    w.step();
    turnToken = penalty::Shoot::EventDidPrepareNewTurn.subscribe([this] { ++turns; });
  }
  // The event is static and outlives this object, while the handler holds its address, so it has
  // to be removed here.
  ~Practice() { penalty::Shoot::EventDidPrepareNewTurn.unsubscribe(turnToken); }
  void finishShot() { penalty::GoalDetermine::EventFinishShoot.raise(true, Area::Normal); }

  ShootOutWorld w;
  AutoResetAfterShootFinish* reset = nullptr;
  int turns = 0;
  engine::SubscriptionToken turnToken = 0;
};

TEST(AutoResetAfterShootFinishTest, TheNextKickIsSetUpAMomentAfterEachDecidedShot) {
  for (const bool randomSpot : {true, false}) {
    Practice p;
    EXPECT_TRUE(p.reset->RandomNewPos());
    p.reset->setRandomNewPos(randomSpot);
    const float x = p.w.shoot().BallPositionX();
    const float z = p.w.shoot().BallPositionZ();
    p.w.launch(Vector3(0.0f, 0.0f, 20.0f));
    p.w.step(10);
    // Set by hand so that the check below can see the new turn clear it.
    p.w.goal->_goalCheck = true;
    p.finishShot();
    // Stops 0.1 s short of the delay; the next wait ends 0.1 s beyond it, which pins the set-up to
    // that window.
    p.w.stepSeconds(p.reset->resetAfter - 0.1);
    EXPECT_EQ(p.turns, 0);
    p.w.stepSeconds(0.2);
    EXPECT_EQ(p.turns, 1);
    EXPECT_FALSE(p.w.goal->_goalCheck);
    EXPECT_TRUE(p.w.shoot()._isShooting);
    // The spot must differ when random spots are on and be exactly the old one when they are off.
    EXPECT_EQ(p.w.shoot().BallPositionX() != x || p.w.shoot().BallPositionZ() != z, randomSpot);
    EXPECT_NEAR(p.w.ballPosition().x, p.w.shoot().BallPositionX(), 1e-4f);
    EXPECT_NEAR(p.w.ballPosition().z, p.w.shoot().BallPositionZ(), 1e-4f);
    EXPECT_EQ(penalty::RunAfter::pendingCount(p.reset->gameObject()), 0u);
  }
}

TEST(AutoResetAfterShootFinishTest, ATurnSetUpByOtherMeansIsNotSetUpASecondTime) {
  Practice p;
  p.finishShot();
  p.w.stepSeconds(0.5);
  p.w.shoot().reset();
  EXPECT_EQ(p.turns, 1);
  // Long enough for the set-up requested by the first decision to have run, had the turn made in
  // between not cancelled it.
  p.w.stepSeconds(p.reset->resetAfter + 0.5);
  EXPECT_EQ(p.turns, 1);

  // Two decisions in a row: the first set-up prepares a turn, which cancels the second.
  p.finishShot();
  p.w.stepSeconds(0.2);
  p.finishShot();
  // The first set-up falls due 0.2 s before the second. The wait passes both, so a second one left
  // pending would bring the count to 3.
  p.w.stepSeconds(p.reset->resetAfter + 0.5);
  EXPECT_EQ(p.turns, 2);
}

TEST(AutoResetAfterShootFinishTest, TheWallStandsForPracticeKicksOnlyWhileItsSwitchIsOn) {
  for (const bool on : {false, true}) {
    Practice p;
    engine::Transform& post = p.w.test.create("Post").transform();
    post.setPosition(Vector3(ShootOutWorld::kPostX, 0.0f, 0.0f));
    auto& wall = p.w.test.create("Wall").addComponent<penalty::Wall>();
    for (int i = 0; i < 6; ++i) wall._bodiesEditor.emplace_back(&p.w.test.create("Figure"));
    wall._poleLeft = &post;
    // One post serves as both poles.
    wall._poleRight = &post;
    p.reset->wallSwitch = on;
    p.finishShot();
    p.w.stepSeconds(p.reset->resetAfter + 0.1);
    EXPECT_EQ(wall.IsWall(), on);
    EXPECT_EQ(wall._bodies.empty(), !on);
    for (const auto& figure : wall._bodies) {
      EXPECT_TRUE(figure->activeSelf());
      // The row stands 11 units from the ball toward the goal: for a kick from z = -20, at z = -9.
      EXPECT_FLOAT_EQ(figure->transform().position().z, p.w.shoot().BallPositionZ() + 11.0f);
    }
  }
}

}  // namespace
}  // namespace penalty_test
