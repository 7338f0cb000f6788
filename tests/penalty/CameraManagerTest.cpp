#include "penalty/CameraManager.h"

#include <gtest/gtest.h>

#include <cmath>

#include "penalty/My_ballkick.h"
#include "penalty/SmoothLookAt.h"
#include "tests/penalty/ShootOutWorld.h"

namespace penalty_test {
namespace {

using penalty::CameraManager;
using penalty::My_ballkick;

void expectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The shot world with the director on its main camera and the ball the player sees.
struct Director {
  Director() {
    engine::GameObject& cameraObject = w.test.create("Main camera");
    camera = &cameraObject.addComponent<engine::Camera>();
    look = &cameraObject.addComponent<penalty::SmoothLookAt>();
    engine::GameObject& visibleObject = w.test.create("Visible ball");
    visible = &visibleObject.addComponent<My_ballkick>();
    visible->football = &w.ball().transform();
    engine::GameObject& object = w.test.create(CameraManager::kObjectName);
    director = &object.addComponent<CameraManager>();
    director->_cameraMain = &cameraObject;
    director->_camerasMain = {camera};
    director->Visibleball = &visibleObject.transform();
    w.step();
    // The director's own start slows the game to half speed until the rules set it back.
    EXPECT_FLOAT_EQ(w.world().time().timeScale(), 0.5f);
    w.world().time().setTimeScale(1.0f);
  }
  Vector3 cameraAt() { return camera->transform().position(); }

  ShootOutWorld w;
  engine::Camera* camera = nullptr;
  penalty::SmoothLookAt* look = nullptr;
  My_ballkick* visible = nullptr;
  CameraManager* director = nullptr;
};

TEST(CameraManagerTest, TheCameraStandsFiveUnitsBehindTheBallOnItsLineToTheGoal) {
  Director d;
  d.w.shoot().reset(0.0f, -20.0f);
  d.director->reset();
  expectNear(d.cameraAt(), Vector3(0.0f, 1.7f, -25.0f));
  expectNear(d.camera->transform().eulerAngles(), Vector3(6.0f, 0.0f, 0.0f));

  d.w.shoot().reset(-10.0f, -20.0f);
  d.director->reset();
  const float yaw = std::atan2(10.0f, 20.0f);
  expectNear(d.cameraAt(), Vector3(-10.0f - 5.0f * std::sin(yaw), 1.7f, -20.0f - 5.0f * std::cos(yaw)));
  expectNear(d.camera->transform().eulerAngles(), Vector3(6.0f, yaw * engine::mathf::kRad2Deg, 0.0f), 1e-2f);
}

TEST(CameraManagerTest, ATallScreenGetsTheWiderFieldOfView) {
  struct Case {
    int width, height;
    float fieldOfView;
    bool portrait;
  };
  for (const Case c :
       {Case{720, 1280, 40.0f, true}, Case{1280, 720, 30.0f, false}, Case{800, 800, 30.0f, false}}) {
    Director d;
    engine::Camera& flat = d.w.test.create("Map camera").addComponent<engine::Camera>();
    flat.setOrthographic(true);
    flat.setFieldOfView(55.0f);
    d.director->_camerasMain.push_back(&flat);
    engine::Screen::setSize(c.width, c.height);
    d.director->updateCameraFOV();
    EXPECT_FLOAT_EQ(d.camera->fieldOfView(), c.fieldOfView);
    EXPECT_EQ(d.director->isPortrait, c.portrait);
    EXPECT_FLOAT_EQ(flat.fieldOfView(), 55.0f);
  }
  engine::Screen::setSize(1280, 720);
}

TEST(CameraManagerTest, AKickFliesTheCameraOnceTowardTheGoalAndAResetBringsItBack) {
  Director d;
  d.w.shoot().reset(0.0f, -20.0f);
  d.director->reset();
  d.w.step(2);
  const Vector3 placed = d.cameraAt();
  EXPECT_FALSE(d.director->_isCameraMoving);
  My_ballkick::kick = true;
  d.w.launch(Vector3(0.0f, 2.0f, 24.0f));
  d.w.step();
  const Vector3 start = d.director->Visibleball->position();
  EXPECT_TRUE(d.director->_isCameraMoving);
  EXPECT_EQ(d.look->target.get(), &d.w.ball().transform());
  d.w.stepSeconds(CameraManager::kFlightSeconds + 0.2);
  // The end point was taken once, where the visible ball was when the flight began.
  expectNear(d.cameraAt(), Vector3(0.8f * start.x, 5.0f, 0.8f * start.z), 0.05f);

  d.w.shoot().reset(0.0f, -20.0f);
  d.director->reset();
  d.w.step(3);
  EXPECT_FALSE(d.director->_isCameraMoving);
  EXPECT_FALSE(d.look->target);
  expectNear(d.cameraAt(), placed);
}

// A turn set up after a kick starts without the kick: the camera stays behind the new spot until the next
// kick instead of flying off at once.
TEST(CameraManagerTest, EveryNewTurnWaitsForItsOwnKick) {
  Director d;
  My_ballkick::kick = true;
  My_ballkick::factor = 0.8f;
  d.w.step();
  ASSERT_TRUE(d.director->_isCameraMoving);
  d.w.shoot().reset(4.0f, -24.0f);
  d.director->reset();
  EXPECT_FALSE(My_ballkick::kick);
  EXPECT_FLOAT_EQ(My_ballkick::factor, My_ballkick::kStartFactor);
  d.w.stepSeconds(1.0);
  EXPECT_FALSE(d.director->_isCameraMoving);
  // The ball the player sees went to the new spot.
  expectNear(d.director->Visibleball->position(), d.w.ballPosition());
}

}  // namespace
}  // namespace penalty_test
