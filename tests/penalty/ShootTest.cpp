/*
 * Plays the player's shot with a scripted mouse and checks the ball's speed, spin and state. A
 * turn starts with reset, which places the ball, and enableTouch, which opens the input; then a
 * long enough upward drag shoots and further moves steer. Steering ends at the control limit, and
 * a blocking contact ends the forward push. Shot state lasts for the turn, so table tests that
 * shoot build a new world for each case. Events are static, so handlers are removed before the
 * variables they capture go away.
 */
#include "penalty/Shoot.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "tests/penalty/ShootOutWorld.h"

namespace penalty_test {
namespace {

using engine::Vector2;

constexpr Vector2 kPress{640.0f, 300.0f};

// A turn straight in front of the goal, the input open.
ShootOutWorld& openTurn(ShootOutWorld& w, float z = -22.0f) {
  // A reset alone leaves the input closed, so it has to be opened as a second step.
  w.shoot().reset(0.0f, z);
  w.shoot().enableTouch();
  return w;
}

TEST(ShootTest, OnlyAnUpwardDragOfElevenPixelsOrMoreShoots) {
  struct Case {
    Vector2 drag;
    bool shoots;
  };
  // The length of the drag counts, not just its height: {7, 7} is 9.9 pixels and fails, {8, 8} is
  // 11.3 and shoots. Some upward part is needed, but two pixels are enough when the drag is 40
  // wide.
  const Case cases[] = {
      {{0, 10}, false}, {{0, 11}, true},   {{7, 7}, false},  {{8, 8}, true},
      {{30, 0}, false}, {{0, -30}, false}, {{-40, 2}, true},
  };
  for (const Case& c : cases) {
    ShootOutWorld w;
    int shots = 0;
    const auto token = penalty::Shoot::EventShoot.subscribe([&shots] { ++shots; });
    openTurn(w).drag(kPress, {c.drag});
    penalty::Shoot::EventShoot.unsubscribe(token);
    EXPECT_EQ(w.shoot()._isShoot, c.shoots) << c.drag.x << ", " << c.drag.y;
    EXPECT_EQ(shots, c.shoots ? 1 : 0) << c.drag.x << ", " << c.drag.y;
  }
}

TEST(ShootTest, InputStaysClosedUntilTheSceneOpensIt) {
  ShootOutWorld w;
  w.shoot().reset(0.0f, -22.0f);
  w.drag(kPress, {{0, 40}});
  EXPECT_FALSE(w.shoot()._isShoot);
  // The button is still down from the first drag; letting go makes the next one a fresh press.
  w.release(kPress + Vector2{0, 40});
  w.shoot().enableTouch();
  w.drag(kPress, {{0, 40}});
  EXPECT_TRUE(w.shoot()._isShoot);
}

TEST(ShootTest, ADragThatStartsOnTheBallShootsOnceThePointerLeavesIt) {
  ShootOutWorld w;
  openTurn(w);
  // The ball seen large enough to drag on: a box around it tagged like the ball.
  engine::GameObject& grip = w.test.create("Ball grip");
  grip.setTag(penalty::kTagBall);
  grip.transform().setPosition(Vector3(0.0f, 0.16f, -22.0f));
  grip.addComponent<engine::BoxCollider>(Vector3(3.0f, 3.0f, 0.2f));
  w.step();
  const engine::Camera* camera = engine::Camera::main();
  // Projecting a point on the ball gives a press position that stays right if the camera is moved.
  const engine::Vector3 onBall = camera->worldToScreenPoint(Vector3(0.0f, 0.2f, -22.0f));
  const Vector2 start{onBall.x, onBall.y};
  w.drag(start, {{0, 14}});
  EXPECT_FALSE(w.shoot()._isShoot) << "still on the ball";
  // The first offset is still on the grip and the second is well off it, which is what releases
  // the shot.
  w.drag(start, {{0, 14}, {0, 300}});
  EXPECT_TRUE(w.shoot()._isShoot);
}

TEST(ShootTest, SteeringAddsVelocityPerPixelOfDragInTheShotFrame) {
  ShootOutWorld w;
  openTurn(w).drag(kPress, {{0, 20}});
  ASSERT_TRUE(w.shoot()._isShoot);
  struct Case {
    Vector2 drag;
    Vector3 change;
    float spin;
  };
  const float h = 720.0f;
  const float width = 1280.0f;
  // Upward drag counts more than downward: 72 pixels add 1.632 up but take away just 0.576.
  // Sideways, 128 pixels give a spin of 1.504 and 0.8 of that, 1.2032, as velocity. The spot is
  // straight in front of the goal, so the shot frame's axes match the world's.
  const Case cases[] = {
      {{0, 72}, {0, 72 * 16.32f / h, 0}, 0.0f},
      {{0, -72}, {0, -72 * 5.76f / h, 0}, 0.0f},
      {{128, 0}, {128 * 15.04f / width * 0.8f, 0, 0}, 128 * 15.04f / width},
  };
  // The pointer carries on from case to case, so each frame's movement is exactly that case's
  // drag, starting where the shooting drag ended.
  Vector2 at = kPress + Vector2{0, 20};
  for (const Case& c : cases) {
    const Vector3 before = w.ball().velocity();
    const float spinBefore = w.ball().angularVelocity().y;
    at = at + c.drag;
    w.script.moveMouse(at);
    w.step();
    const Vector3 after = w.ball().velocity();
    EXPECT_NEAR(after.x - before.x, c.change.x, 1e-3f) << c.drag.x << ", " << c.drag.y;
    EXPECT_NEAR(after.y - before.y, c.change.y, 1e-3f) << c.drag.x << ", " << c.drag.y;
    EXPECT_NEAR(after.z, w.shoot()._zVelocity, 1e-3f);
    EXPECT_NEAR(w.ball().angularVelocity().y - spinBefore, c.spin, 1e-3f);
  }
  // Holding still changes nothing.
  const Vector3 held = w.ball().velocity();
  w.step();
  EXPECT_NEAR(w.ball().velocity().x, held.x, 1e-4f);
  EXPECT_NEAR(w.ball().velocity().y, held.y, 1e-4f);
}

TEST(ShootTest, SteeringEndsForTheTurnOnceTheBallReachesTheControlLimit) {
  ShootOutWorld w;
  openTurn(w, -16.5f).drag(kPress, {{0, 20}});
  while (w.ballPosition().z < -w.shoot()._ballControlLimit) w.step();
  w.script.moveMouse(kPress + Vector2{300, 20});
  w.step();
  EXPECT_FALSE(w.shoot()._canControlBall);
  // Back in front of the limit, the ball still does not steer.
  w.ball().setPosition(Vector3(0.0f, 1.0f, -15.0f));
  const float sideways = w.ball().velocity().x;
  // Another 300 pixels to the side would add about 2.8 to the sideways speed if steering were
  // still on.
  w.script.moveMouse(kPress + Vector2{600, 20});
  w.step();
  EXPECT_NEAR(w.ball().velocity().x, sideways, 1e-4f);
}

TEST(ShootTest, ForwardSpeedFollowsTheDistanceOfTheSpot) {
  struct Case {
    float x, z, speed;
  };
  // Speed grows evenly from 18 at 16.5 units to 30 at 30 units and is held at the ends; 23.25 is
  // halfway and gives 24. The last spot is also 23.25 away, measured to the middle of the goal,
  // though its z is just 18.6.
  const Case cases[] = {
      {0.0f, -10.0f, 18.0f}, {0.0f, -16.5f, 18.0f}, {0.0f, -23.25f, 24.0f},
      {0.0f, -30.0f, 30.0f}, {0.0f, -34.0f, 30.0f}, {-13.95f, -18.6f, 24.0f},
  };
  ShootOutWorld w;
  for (const Case& c : cases) {
    w.shoot().reset(c.x, c.z);
    EXPECT_NEAR(w.shoot()._zVelocity, c.speed, 1e-3f) << c.x << ", " << c.z;
  }
}

TEST(ShootTest, ResetPutsTheBallOnItsSpotWithTheShotFrameTowardTheGoal) {
  ShootOutWorld w;
  // The ball is set moving first, so that the reset has a velocity to clear.
  w.launch(Vector3(3.0f, 2.0f, 10.0f));
  w.shoot().reset(-12.0f, -16.0f);
  EXPECT_NEAR((w.ballPosition() - Vector3(-12.0f, 0.16f, -16.0f)).magnitude(), 0.0f, 1e-4f);
  EXPECT_NEAR(w.ball().velocity().magnitude(), 0.0f, 1e-6f);
  const Vector3 forward = w.shoot()._ballParent->forward();
  // From (-12, -16) the goal's middle is 20 units away, so the direction is 12/20 and 16/20.
  EXPECT_NEAR(forward.x, 0.6f, 1e-4f);
  EXPECT_NEAR(forward.z, 0.8f, 1e-4f);
  EXPECT_FLOAT_EQ(w.shoot().BallPositionX(), -12.0f);
  EXPECT_FLOAT_EQ(w.shoot().BallPositionZ(), -16.0f);
  // A random spot lies 16.5 to 30 in front of the goal and at most 15 to a side.
  for (int i = 0; i < 50; ++i) {
    w.shoot().reset();
    EXPECT_GE(-w.shoot().BallPositionZ(), 16.5f);
    EXPECT_LE(-w.shoot().BallPositionZ(), 30.0f);
    EXPECT_LE(std::fabs(w.shoot().BallPositionX()), 15.0f);
  }
}

TEST(ShootTest, BlockingContactsStopTheForwardPushAndTheNetSlowsTheBall) {
  struct Case {
    const char* tag;
    bool stops;
    float keeps;
  };
  // A value of keeps below 1 marks the case whose speed is checked. The net leaves a third, but
  // the check asks only for less than half of the speed before contact.
  const Case cases[] = {{penalty::kTagNet, true, 1.0f / 3.0f},
                        {penalty::kTagPlayer, true, 1.0f},
                        {penalty::kTagWall, true, 1.0f},
                        {"Untagged", false, 1.0f}};
  for (const Case& c : cases) {
    ShootOutWorld w;
    openTurn(w, -3.0f).drag(kPress, {{0, 20}});
    engine::GameObject& obstacle = w.test.create("Obstacle");
    obstacle.setTag(c.tag);
    obstacle.transform().setPosition(Vector3(0.0f, 0.16f, -1.0f));
    obstacle.addComponent<engine::BoxCollider>(Vector3(4.0f, 4.0f, 0.2f)).setTrigger(false);
    float speedBefore = 0.0f;
    bool touched = false;
    const auto token =
        penalty::Shoot::EventOnContactEnter.subscribe([&](const engine::Contact&) { touched = true; });
    for (int i = 0; i < 30 && !touched; ++i) {
      // Read before each step, so that after the contact it still holds the speed of the frame
      // before.
      speedBefore = w.ball().velocity().magnitude();
      w.step();
    }
    penalty::Shoot::EventOnContactEnter.unsubscribe(token);
    ASSERT_TRUE(touched) << c.tag;
    EXPECT_EQ(w.shoot()._isShooting, !c.stops) << c.tag;
    if (c.keeps < 1.0f) {
      EXPECT_LT(w.ball().velocity().magnitude(), speedBefore * 0.5f) << c.tag;
    }
  }
}

TEST(ShootTest, OnlyAChangeOfScreenHeightRecomputesTheFactors) {
  ShootOutWorld w;
  const float up = w.shoot().factorUp;
  engine::Screen::setSize(1000, 720);
  w.step();
  EXPECT_FLOAT_EQ(w.shoot().factorUp, up);
  // The stored width stays at 1280 although the screen is now 1000 wide, because the height did
  // not change.
  EXPECT_FLOAT_EQ(w.shoot().screenWidth, 1280.0f);
  engine::Screen::setSize(720, 1280);
  w.step();
  // The height went from 720 to 1280, so both factors are worked out anew, the sideways one with
  // the new width of 720.
  EXPECT_FLOAT_EQ(w.shoot().factorUp, 16.32f / 1280.0f);
  EXPECT_FLOAT_EQ(w.shoot().factorLeftRight, 15.04f / 720.0f);
  // The screen size is global, so the usual one is put back for whatever runs next.
  engine::Screen::setSize(1280, 720);
}

}  // namespace
}  // namespace penalty_test
