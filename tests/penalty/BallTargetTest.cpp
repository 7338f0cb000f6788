/*
 * Checks the marker that predicts where a shot crosses the goal plane z = 0, giving each case its
 * own world, one physics step and a comparison with a position worked out by hand.
 */
#include "penalty/BallTarget.h"

#include <gtest/gtest.h>

#include "tests/penalty/ShootOutWorld.h"

namespace penalty_test {
namespace {

TEST(BallTargetTest, TheMarkerSitsWhereThePathMeetsTheGoalPlaneWithinTheGoalsReach) {
  struct Case {
    Vector3 from;
    Vector3 velocity;
    Vector3 marker;
  };
  // The first three balls reach the plane after 10 / 10 = 1 s. The second would cross at (10, 6)
  // and is held to (5, 3); the third at (-10, -4) and is held to (-5, 0). A ball at rest leaves
  // the marker at the origin, and one moving only sideways gives its own x and y.
  const Case cases[] = {
      {{0.0f, 1.0f, -10.0f}, {1.0f, 0.0f, 10.0f}, {1.0f, 1.0f, 0.0f}},
      {{0.0f, 1.0f, -10.0f}, {10.0f, 5.0f, 10.0f}, {5.0f, 3.0f, 0.0f}},
      {{0.0f, 1.0f, -10.0f}, {-10.0f, -5.0f, 10.0f}, {-5.0f, 0.0f, 0.0f}},
      {{2.0f, 1.5f, -10.0f}, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},
      {{2.0f, 1.5f, -10.0f}, {4.0f, 0.0f, 0.0f}, {2.0f, 1.5f, 0.0f}},
  };
  for (const Case& c : cases) {
    ShootOutWorld w;
    w.ball().setPosition(c.from);
    w.ball().transform().setPosition(c.from);
    w.target->event_shoot();
    w.launch(c.velocity);
    // One physics step, then read before the ball has moved far.
    w.test.setFrameSeconds(0.02);
    w.step();
    const Vector3 m = w.target->transform().position();
    const Vector3 ball = w.ballPosition();
    // The prediction was made from where the ball stood at the step.
    EXPECT_NEAR(m.z, c.marker.z, 1e-3f) << c.velocity.x;
    // The limits are checked exactly, because the tolerance below would let a marker at 5.2 pass.
    EXPECT_LE(std::fabs(m.x), 5.0f);
    EXPECT_GE(m.y, 0.0f);
    EXPECT_LE(m.y, 3.0f);
    EXPECT_NEAR(m.x, c.marker.x, 0.25f) << c.velocity.x;
    EXPECT_NEAR(m.y, c.marker.y, 0.25f) << c.velocity.x;
    EXPECT_NEAR((w.target->_previousPos - ball).magnitude(), 0.0f, 0.5f);
  }
}

}  // namespace
}  // namespace penalty_test
