/*
 * Drives the keeper's slide towards an aim marker, first on a bare object and then through two
 * trigger boxes. PracticeKeeper wires a keeper, his slide and both boxes into a ShootOutWorld. The
 * tests hand the ball's collider straight to a box, let the delay run out and then look at what
 * became of the slide and its target.
 */
#include "penalty/MyKeeperJump.h"

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "penalty/AlertCube.h"
#include "penalty/GoalKeeper.h"
#include "tests/penalty/ShootOutWorld.h"

namespace penalty_test {
namespace {

using penalty::AlertCube;
using penalty::MyKeeperJump;

TEST(MyKeeperJumpTest, AtFullRateTheKeeperSlidesInOneStepPastTheMarker) {
  testing_support::TestWorld test;
  engine::GameObject& keeper = test.create("Keeper");
  keeper.transform().setPosition(Vector3(0.0f, 0.0f, -0.5f));
  auto& slide = keeper.addComponent<MyKeeperJump>();
  slide.rate = 1.0f;
  engine::GameObject& marker = test.create("Aim marker");
  marker.transform().setPosition(Vector3(1.5f, 1.0f, 0.0f));
  test.step();
  // Without a target the slide leaves the keeper where he stands.
  EXPECT_EQ(keeper.transform().position(), Vector3(0.0f, 0.0f, -0.5f));
  slide.target = &marker.transform();
  test.step();
  // The slide ends 0.3 beyond the marker's x of 1.5. Height and depth stay the keeper's own,
  // although the marker is at y 1 and z 0.
  EXPECT_FLOAT_EQ(keeper.transform().position().x, 1.8f);
  EXPECT_FLOAT_EQ(keeper.transform().position().y, 0.0f);
  EXPECT_FLOAT_EQ(keeper.transform().position().z, -0.5f);
}

// The practice keeper with his slide, and the two boxes in front of him.
struct PracticeKeeper {
  PracticeKeeper() : w(ShootOutWorld::Options{false, true, false}) {
    slide = &w.keeper->gameObject().addComponent<MyKeeperJump>();
    for (const char* name : {AlertCube::kAlertName, AlertCube::kNormalName}) {
      engine::GameObject& box = w.test.create(name);
      auto& cube = box.addComponent<AlertCube>();
      cube.playerkeeper = &w.keeper->gameObject();
      (box.name() == AlertCube::kAlertName ? alert : normal) = &cube;
    }
    w.step();
  }
  // Calling the handler directly means no ball has to fly, and the test alone decides which box is
  // entered first.
  void ballEnters(AlertCube& cube) { cube.onTriggerEnter(*w.ball().getComponent<engine::Collider>()); }

  ShootOutWorld w;
  MyKeeperJump* slide = nullptr;
  AlertCube* alert = nullptr;
  AlertCube* normal = nullptr;
};

TEST(MyKeeperJumpTest, TheAlertBoxHandsTheSlideTheMarkerAMomentLater) {
  PracticeKeeper k;
  k.ballEnters(*k.alert);
  EXPECT_FALSE(k.slide->target);
  k.w.stepSeconds(AlertCube::kJumpDelay + 0.05);
  EXPECT_EQ(k.slide->target.get(), k.w.target->_ballTarget.get());
}

TEST(MyKeeperJumpTest, ABallIntoTheNearBoxFirstLeavesTheKeeperWithoutASlide) {
  PracticeKeeper k;
  // The Ref turns false once the component is removed, which the raw pointer in the fixture cannot
  // show.
  engine::Ref<MyKeeperJump> slide = k.slide;
  k.ballEnters(*k.alert);
  k.ballEnters(*k.normal);
  k.w.stepSeconds(AlertCube::kJumpDelay + 0.1);
  EXPECT_FALSE(slide);
  EXPECT_FALSE(k.w.keeper->getComponent<MyKeeperJump>());
}

}  // namespace
}  // namespace penalty_test
