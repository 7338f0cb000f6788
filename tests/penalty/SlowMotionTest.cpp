/*
 * Checks which shots SlowMotion slows, how long the slowing lasts, and how it combines with a
 * pause. Shoot::EventShoot makes the component decide whether the shot is to be slowed
 * (_slowMotion); the slowing itself (_slowMotionActive) begins once the ball is near the goal.
 * Durations are measured in real seconds, while the ball and the game clock follow the time scale,
 * so the tests compare the two clocks.
 */
#include "penalty/SlowMotion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "penalty/My_ballkick.h"
#include "penalty/Panelty_kick.h"
#include "tests/penalty/ShootOutWorld.h"

namespace penalty_test {
namespace {

using penalty::SlowMotion;

// In the kSometimes mode every n-th shot is slowed: with a count of 4, shots 4, 8 and 12. A count
// of 0 slows every shot, even in the "Never" mode.
TEST(SlowMotionTest, WhichShotsAreSlowed) {
  struct Case {
    const char* mode;
    int afterCount;
    std::string slowed;  // shots 1 to 12: S slowed, - not
  };
  const Case cases[] = {
      {SlowMotion::kSometimes, 4, "---S---S---S"}, {SlowMotion::kSometimes, 3, "--S--S--S--S"},
      {SlowMotion::kAlways, 4, "SSSSSSSSSSSS"},    {"Never", 4, "------------"},
      {SlowMotion::kSometimes, 0, "SSSSSSSSSSSS"}, {"Never", 0, "SSSSSSSSSSSS"},
  };
  for (const Case& c : cases) {
    testing_support::TestWorld test;
    auto& slow = test.create("SlowMotion").addComponent<SlowMotion>();
    test.step();
    // The default mode has to be read here, before the case overwrites it.
    EXPECT_EQ(slow._mode, SlowMotion::kSometimes);
    slow._mode = c.mode;
    slow._slowMotionAfterCount = c.afterCount;
    std::string seen;
    for (int shot = 0; shot < 12; ++shot) {
      penalty::Shoot::EventShoot.raise();
      // The flag is read with no frame in between, so the decision must be made inside the event
      // itself.
      seen += slow._slowMotion ? 'S' : '-';
    }
    EXPECT_EQ(seen, c.slowed) << c.mode << " " << c.afterCount;
  }
}

// A slowed shot near the goal with the kick signal given: the kicker's return to normal speed waits for the
// slow motion, and a pause holds through both.
struct SlowShot {
  SlowShot() : w(ShootOutWorld::Options{false, true, false}) {
    slow = &w.test.create("SlowMotion").addComponent<SlowMotion>();
    slow->_mode = SlowMotion::kAlways;
    kicker = &w.test.create(penalty::Panelty_kick::kPlayerKicker).addComponent<penalty::Panelty_kick>();
    w.step();
    // The kick signal is a static that outlives the world, so it is cleared here and again in the
    // destructor; otherwise one shot's signal would still be set for the next.
    penalty::My_ballkick::kick = false;
  }
  ~SlowShot() { penalty::My_ballkick::kick = false; }
  // The ball flies in from two units out and the kick signal is given.
  void kickNearTheGoal() {
    w.ball().transform().setPosition(Vector3(0.5f, 1.0f, -2.0f));
    w.ball().setPosition(Vector3(0.5f, 1.0f, -2.0f));
    w.launch(Vector3(0.0f, 0.0f, 1.0f));
    penalty::Shoot::EventShoot.raise();
    kicker->Mykick();
  }

  ShootOutWorld w;
  SlowMotion* slow = nullptr;
  penalty::Panelty_kick* kicker = nullptr;
};

TEST(SlowMotionTest, TheShotNearTheGoalRunsAtATenthForSixRealSecondsThenAtFullSpeed) {
  SlowShot s;
  s.kickNearTheGoal();
  s.w.step(3);
  EXPECT_TRUE(s.slow->_slowMotionActive);
  EXPECT_FLOAT_EQ(s.w.world().time().timeScale(), 0.1f);
  const double gameStart = s.w.world().time().time();
  s.w.stepSeconds(5.0);
  EXPECT_FLOAT_EQ(s.w.world().time().timeScale(), 0.1f);
  // Five real seconds at a tenth of the speed are 0.5 s of game time.
  EXPECT_NEAR(s.w.world().time().time() - gameStart, 0.5, 0.05);
  // Now 6.5 real seconds have gone by since the slowing was seen, past the six it lasts.
  s.w.stepSeconds(1.5);
  EXPECT_FLOAT_EQ(s.w.world().time().timeScale(), 1.0f);
  s.slow->reset();
  EXPECT_FALSE(s.slow->_slowMotionActive);
}

// Covers both orders: a kick given while already paused, and a pause that arrives during the slow
// motion.
TEST(SlowMotionTest, APauseHoldsThroughAKickAndASlowMotionShot) {
  for (const bool pauseBeforeTheKick : {true, false}) {
    SlowShot s;
    engine::Time& time = s.w.world().time();
    if (pauseBeforeTheKick) s.slow->pause();
    s.kickNearTheGoal();
    s.w.step(3);
    if (!pauseBeforeTheKick) {
      ASSERT_TRUE(s.slow->_slowMotionActive);
      s.slow->pause();
    }
    const double gameAt = time.time();
    const Vector3 ballAt = s.w.ballPosition();
    // Eight real seconds outlast the six of a slowed shot. A slow-motion timer that ran on during
    // the pause would end in this time and put the scale back to 1, and the 0.1 expected after
    // unPause() would fail.
    s.w.stepSeconds(8.0);
    EXPECT_TRUE(time.isPaused()) << pauseBeforeTheKick;
    EXPECT_FLOAT_EQ(time.effectiveTimeScale(), 0.0f);
    // Compared exactly, because a paused game may not advance by even a fraction of a frame.
    EXPECT_DOUBLE_EQ(time.time(), gameAt);
    EXPECT_EQ(s.w.ballPosition(), ballAt);
    s.slow->unPause();
    s.w.step(3);
    EXPECT_FALSE(time.isPaused());
    EXPECT_TRUE(s.slow->_slowMotionActive);
    EXPECT_FLOAT_EQ(time.timeScale(), 0.1f) << pauseBeforeTheKick;
  }
}

}  // namespace
}  // namespace penalty_test
