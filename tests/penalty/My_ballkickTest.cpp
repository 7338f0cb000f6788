/*
 * Compares a visible ball with the physics ball it follows: it sits on it before the kick, falls
 * behind after it and catches up without overtaking. The kick flag and the chase factor are
 * static, so the test sets the flag by hand and clears it at the end.
 */
#include "penalty/My_ballkick.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/Rigidbody.h"
#include "tests/support/TestWorld.h"

namespace penalty_test {
namespace {

using engine::Vector3;
using penalty::My_ballkick;

TEST(My_ballkickTest, TheVisibleBallClosesOnThePhysicsBallWithoutEverPassingIt) {
  testing_support::TestWorld test;
  engine::GameObject& ball = test.create("Ball");
  ball.transform().setPosition(Vector3(1.0f, 0.16f, -20.0f));
  auto& body = ball.addComponent<engine::Rigidbody>();
  // Without gravity the upward speed does not turn round in flight, so being behind means the same
  // thing on each axis for the whole loop.
  body.setUseGravity(false);
  engine::GameObject& visibleObject = test.create("Visible ball");
  auto& visible = visibleObject.addComponent<My_ballkick>();
  visible.football = &ball.transform();
  test.step(2);
  EXPECT_EQ(visibleObject.transform().position(), ball.transform().position());

  My_ballkick::kick = true;
  body.setVelocity(Vector3(-3.0f, 4.0f, 24.0f));
  float gapAt60 = 0.0f;
  float widest = 0.0f;
  for (int frame = 1; frame <= 150; ++frame) {
    test.step();
    const Vector3 seen = visibleObject.transform().position();
    const Vector3 real = ball.transform().position();
    // The ball flies towards +z, -x and +y, so lagging means a smaller z, a larger x and a smaller
    // y.
    ASSERT_LE(seen.z, real.z + 1e-4f) << frame;
    ASSERT_GE(seen.x, real.x - 1e-4f) << frame;
    ASSERT_LE(seen.y, real.y + 1e-4f) << frame;
    widest = std::max(widest, real.z - seen.z);
    if (frame == 60) gapAt60 = real.z - seen.z;
  }
  // It lags most early on and has closed the gap by the time the chase factor is full.
  EXPECT_GT(widest, 1.0f);
  EXPECT_LT(gapAt60, widest);
  EXPECT_GE(My_ballkick::factor, 1.0f);
  EXPECT_NEAR((visibleObject.transform().position() - ball.transform().position()).magnitude(), 0.0f, 1e-4f);
  // The flag outlives this world and would otherwise still be set for the next test in the
  // process.
  My_ballkick::kick = false;
}

}  // namespace
}  // namespace penalty_test
