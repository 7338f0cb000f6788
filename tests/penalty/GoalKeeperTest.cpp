/*
 * Checks where the keeper stands, when he dives, and how skill levels and the player's control
 * change him. The standing point is tested as a plain calculation, and the other tests step a shot
 * world that includes the keeper. A dive is followed both through the jump flag and through the
 * animator's state, because the two can differ.
 */
#include "penalty/GoalKeeper.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "tests/penalty/ShootOutWorld.h"

namespace penalty_test {
namespace {

using penalty::GoalKeeper;

TEST(GoalKeeperTest, StandsOnTheBisectorOfTheShootingAngle) {
  const Vector3 left(-3.66f, 0.0f, 0.0f);
  const Vector3 right(3.66f, 0.0f, 0.0f);
  struct Case {
    Vector3 ball;
    Vector3 stands;
  };
  // From (-10, -20) the unit directions to the posts add up to a slope of 0.487, and over the 19.5
  // units to z = -0.5 that gives x = -0.506. In the last two cases the ball is on a post, where
  // one direction has no length, or midway between them, where the two cancel out; the keeper then
  // stands at the ball.
  const Case cases[] = {
      {{0.0f, 0.16f, -20.0f}, {0.0f, 0.0f, -0.5f}},
      {{-10.0f, 0.16f, -20.0f}, {-0.506f, 0.0f, -0.5f}},
      {{3.66f, 0.16f, 0.0f}, {3.66f, 0.0f, 0.0f}},
      {{0.0f, 0.16f, 0.0f}, {0.0f, 0.0f, 0.0f}},
  };
  for (const Case& c : cases) {
    const Vector3 p = GoalKeeper::standingPoint(c.ball, left, right, -0.5f);
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.z)) << c.ball.x << ", " << c.ball.z;
    EXPECT_NEAR(p.x, c.stands.x, 0.02f) << c.ball.x << ", " << c.ball.z;
    EXPECT_NEAR(p.z, c.stands.z, 0.02f) << c.ball.x << ", " << c.ball.z;
  }
  // Off centre the keeper leans to the near post: the bisector is not the line to the goal's middle.
  const Vector3 off = GoalKeeper::standingPoint({-10.0f, 0.16f, -20.0f}, left, right, -0.5f);
  // The line to the goal's middle would cross z = -0.5 at x = -0.25.
  EXPECT_LT(off.x, -10.0f * 0.5f / 20.0f);
}

// A shot from 12 units out at the given side offset of the aim, with the back view on or off.
struct Dive {
  float aimX;
  bool backView;
  const char* state;
};

TEST(GoalKeeperTest, DivesOncePerShotToTheSideOrInTheMiddle) {
  // In the last case the jump still counts, but with the back view off the side dive is not played
  // and the animator stays idle.
  const Dive cases[] = {{0.2f, true, "save center"},
                        {-0.2f, false, "save center"},
                        {2.5f, true, "save"},
                        {2.5f, false, "idle"}};
  for (const Dive& c : cases) {
    ShootOutWorld w({.keeper = true});
    w.backCam->setActive(c.backView);
    w.shoot().reset(0.0f, -12.0f);
    w.keeper->reset();
    w.step();
    ASSERT_NEAR(w.keeper->transform().position().x, 0.0f, 1e-3f);
    penalty::Shoot::EventShoot.raise();
    // The ball needs 12 / 20 = 0.6 s to the goal, so this sideways speed brings it there at x =
    // aimX.
    w.launch(Vector3(c.aimX * 20.0f / 12.0f, 0.0f, 20.0f));
    int dives = 0;
    std::string seen = "idle";
    for (int i = 0; i < 40; ++i) {
      const bool before = w.keeper->_isJumped;
      w.step();
      // Counts each change of the flag from down to up, so a second jump within the same shot
      // would show.
      if (!before && w.keeper->_isJumped) ++dives;
      const engine::AnimatorStateInfo now = w.keeperAnimator->currentStateInfo();
      if (!now.isName("idle")) seen = now.name;
    }
    EXPECT_EQ(dives, 1) << c.aimX;
    EXPECT_EQ(seen, c.state) << c.aimX << (c.backView ? " back view" : "");
  }
}

TEST(GoalKeeperTest, NoDiveForABallAlreadyPastTheMarkerPlane) {
  ShootOutWorld w({.keeper = true});
  w.shoot().reset(0.0f, -12.0f);
  w.step();
  // Half a unit behind the goal line and moving further away.
  w.ball().setPosition(Vector3(0.5f, 1.0f, 0.5f));
  penalty::Shoot::EventShoot.raise();
  w.launch(Vector3(0.0f, 0.0f, 15.0f));
  w.step(20);
  EXPECT_FALSE(w.keeper->_isJumped);
  EXPECT_EQ(w.keeperAnimator->currentStateInfo().name, "idle");
}

TEST(GoalKeeperTest, LevelsOutsideTheTableAreRefusedAndTheComputerLevelComesBack) {
  ShootOutWorld w({.keeper = true});
  w.stepSeconds(1.2);
  EXPECT_EQ(w.level->_level, penalty::GoalKeeperLevel::kStartLevel);
  EXPECT_TRUE(w.fly->IsAIControl());
  {
    // The capture covers just the two refused calls. Valid levels run from 0 to 13, so 14 is the
    // first one too high.
    engine::log::Capture log;
    w.level->setLevel(14);
    w.level->setLevel(-1);
    EXPECT_TRUE(log.contains(engine::log::Level::Warning, "Level 14 excceed tha max level : 14"));
    EXPECT_EQ(w.level->_level, 9);
  }
  w.level->setLevel(4);
  // Handing control to the player switches to level 13; handing it back restores the 4 chosen
  // before, along with that level's reach value.
  w.fly->setIsAIControl(false);
  EXPECT_EQ(w.level->_level, 13);
  EXPECT_FLOAT_EQ(w.fly->_deltaDistance, 1.1f);
  w.fly->setIsAIControl(true);
  EXPECT_EQ(w.level->_level, 4);
  EXPECT_FLOAT_EQ(w.fly->_deltaDistance, 1.3f);
  struct Case {
    int level;
    float delay;
  };
  // The delay factor rises over the lowest levels and is 1 from level 2 up to at least 12.
  for (const Case c : {Case{0, 0.3f}, Case{1, 0.7f}, Case{2, 1.0f}, Case{12, 1.0f}}) {
    w.level->setLevel(c.level);
    EXPECT_FLOAT_EQ(w.keeper->_delayFactor, c.delay) << c.level;
  }
}

TEST(GoalKeeperTest, ThePlayersKeeperStepsWhileHeldAndStopsWhenLetGo) {
  ShootOutWorld w({.keeper = true});
  w.stepSeconds(1.2);
  w.fly->setIsAIControl(false);
  const float start = w.keeper->transform().position().x;
  w.script.touchDown(0, {900.0f, 300.0f});
  // The move is asked for again on every frame, as a held button would do.
  for (int i = 0; i < 30; ++i) {
    w.fly->MoveGKToLeft();
    w.step();
  }
  const float moved = w.keeper->transform().position().x;
  // Level 13 steps at 2.6 x 0.4 x 2 units a second, toward +x: the keeper's left as he faces the kicker.
  EXPECT_NEAR(moved - start, 2.08f * 0.5f, 0.25f);
  w.script.touchUp(0, {900.0f, 300.0f});
  // A few frames to come to rest before the position is taken; after that he must not drift.
  w.step(3);
  const float stopped = w.keeper->transform().position().x;
  w.step(20);
  EXPECT_NEAR(w.keeper->transform().position().x, stopped, 1e-4f);
}

}  // namespace
}  // namespace penalty_test
