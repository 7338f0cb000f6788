#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "football/match/CoreGame.h"
#include "football/match/Tags.h"
#include "football/players/Ball.h"
#include "football/players/MyCamera.h"
#include "football/players/my_camera_follow.h"
#include "tests/support/TestWorld.h"
#include "tests/support/VectorNear.h"

namespace football_test {
namespace {

using engine::Vector3;
using football::CoreGame;
using InGameState = CoreGame::InGameState;

using testing_support::expectNear;

// The match camera on the director's object, behind the touchline at x = -14, and a ball at rest.
class CameraFollow : public ::testing::Test {
 protected:
  static constexpr Vector3 kOffset{-14.0f, 12.0f, 0.0f};

  CameraFollow() {
    engine::GameObject& cameraObject = test.create("InGame");
    cameraObject.transform().setPosition(Vector3(-14.0f, 12.0f, 0.0f));
    director = &cameraObject.addComponent<CoreGame>();
    camera = &cameraObject.addComponent<football::MyCamera>();
    camera->targetOffsetPos = kOffset;

    engine::GameObject& ballObject = test.create("Ball");
    ballObject.setTag(std::string(football::kTagBall));
    ballObject.transform().setPosition(Vector3(0.0f, 0.11f, 0.0f));
    ballObject.addComponent<engine::SphereCollider>(0.11f);
    ballObject.addComponent<engine::Rigidbody>().setKinematic(true);
    ball = &ballObject.addComponent<football::Ball>();
    ball->coreGame = director;
    director->Ball = ball;
    camera->Ball = ball;

    carrier = &test.create("Carrier");
    carrier->transform().setPosition(Vector3(4.0f, 0.0f, 8.0f));
    test.step();
  }

  // Holds the director in a state: its step waits for a delay that never runs out in a test.
  void hold(InGameState s) {
    director->state = s;
    director->timeToChangeState = 1000.0f;
  }

  Vector3 cameraPosition() const { return camera->transform().position(); }

  testing_support::TestWorld test{1.0f / 30.0f};
  CoreGame* director = nullptr;
  football::MyCamera* camera = nullptr;
  football::Ball* ball = nullptr;
  engine::GameObject* carrier = nullptr;
};

TEST_F(CameraFollow, HoldsStillDuringCelebrationsAndRestarts) {
  for (const InGameState s :
       {InGameState::PRE_GOAL, InGameState::GOAL, InGameState::KICK_OFF, InGameState::SAQUE_BANDA,
        InGameState::SAQUE_BANDA_APUNTANDO, InGameState::SAQUE_BANDA_SACANDO, InGameState::CORNER,
        InGameState::CORNER_APUNTANDO, InGameState::CORNER_SACANDO_2, InGameState::SAQUE_PUERTA,
        InGameState::SAQUE_PUERTA_SACANDO}) {
    SCOPED_TRACE(CoreGame::stateName(s));
    hold(s);
    ball->transform().setPosition(Vector3(5.0f, 0.11f, 25.0f));
    const Vector3 before = cameraPosition();
    const engine::Quaternion facing = camera->transform().rotation();
    test.step(20);
    EXPECT_EQ(cameraPosition(), before);
    EXPECT_EQ(camera->transform().rotation(), facing);
  }
}

// Each frame the camera first comes back within x <= 10 and |z| <= 15, then moves a tenth of the way
// to the ball plus its offset; the look point goes 0.06 of the way to a free ball.
TEST_F(CameraFollow, IsLimitedThenEasedTowardsTheBall) {
  struct Case {
    Vector3 start;
    Vector3 limited;
  };
  for (const Case& c : {Case{{12.0f, 12.0f, 0.0f}, {10.0f, 12.0f, 0.0f}},
                        Case{{-14.0f, 12.0f, 20.0f}, {-14.0f, 12.0f, 15.0f}},
                        Case{{-14.0f, 12.0f, -18.0f}, {-14.0f, 12.0f, -15.0f}},
                        Case{{3.0f, 9.0f, 6.0f}, {3.0f, 9.0f, 6.0f}}}) {
    SCOPED_TRACE(testing::Message() << "start " << c.start.x << ", " << c.start.z);
    hold(InGameState::PLAYING);
    const Vector3 ballAt{2.0f, 0.11f, 6.0f};
    ball->transform().setPosition(ballAt);
    camera->transform().setPosition(c.start);
    const Vector3 lookBefore = camera->lookPoint();
    test.step();
    expectNear(cameraPosition(), Vector3::lerp(c.limited, ballAt + kOffset, 0.1f));
    expectNear(camera->lookPoint(), Vector3::lerp(lookBefore, ballAt, 0.06f));
  }
}

// A held ball is followed through its holder, and the look point follows more lazily.
TEST_F(CameraFollow, FollowsTheHolderMoreLazily) {
  hold(InGameState::PLAYING);
  ball->owner = carrier;
  const Vector3 start = cameraPosition();
  const Vector3 lookBefore = camera->lookPoint();
  test.step();
  const Vector3 holder = carrier->transform().position();
  expectNear(cameraPosition(), Vector3::lerp(start, holder + kOffset, 0.1f));
  expectNear(camera->lookPoint(), Vector3::lerp(lookBefore, holder, 0.03f));
}

// While the conceding keeper takes the ball after a goal the camera already goes to meet it.
TEST_F(CameraFollow, MovesWhileTheKeeperTakesTheBallAfterAGoal) {
  hold(InGameState::PREPARE_TO_KICK_OFF);
  ball->transform().setPosition(Vector3(0.0f, 1.4f, -27.0f));
  const Vector3 before = cameraPosition();
  test.step();
  EXPECT_LT(cameraPosition().z, before.z);
}

// The side-on rig eases towards 18 units beside its target at the rig height, turning to its view.
TEST(CameraSideRig, EasesToTheSideOfItsTargetInFixedSteps) {
  testing_support::TestWorld test{0.02};
  engine::GameObject& target = test.create("Target");
  target.transform().setPosition(Vector3(4.0f, 0.0f, 9.0f));
  engine::GameObject& rig = test.create("Rig");
  rig.transform().setPosition(Vector3(-20.0f, 10.0f, 0.0f));
  rig.transform().setEulerAngles(Vector3(29.0f, 90.0f, 0.0f));
  auto& follow = rig.addComponent<football::my_camera_follow>();
  follow.target = &target.transform();
  follow.rate = 0.25f;
  test.step();
  EXPECT_FLOAT_EQ(football::my_camera_follow::YCamera, 12.0f);
  EXPECT_FLOAT_EQ(football::my_camera_follow::xCamera, 29.0f);
  const Vector3 before = rig.transform().position();
  test.step();
  const Vector3 aim{4.0f - 18.0f, 12.0f, 9.0f};
  expectNear(rig.transform().position(), Vector3::lerp(before, aim, 0.25f), 1e-3f);
  test.step(100);
  expectNear(rig.transform().position(), aim, 1e-3f);
  expectNear(rig.transform().eulerAngles(), Vector3(29.0f, 90.0f, 0.0f), 1e-2f);
}

}  // namespace
}  // namespace football_test
