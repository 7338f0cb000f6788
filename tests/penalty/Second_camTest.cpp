/*
 * Switches on an object that hands the scene from the player to the computer's kick, and checks
 * what was turned on, turned off or removed. The switcher is wired while inactive and takes effect
 * within two frames of being activated. It leaves a static flag behind, which the shooter's reset
 * later uses up together with the static kick flag.
 */
#include "penalty/Second_cam.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "penalty/MyKeeperJump.h"
#include "penalty/My_ballkick.h"
#include "tests/penalty/ShootOutWorld.h"

namespace penalty_test {
namespace {

using penalty::Second_cam;

TEST(Second_camTest, TurnsTheSceneOverToTheComputersKickUntilThePlayersNextKickLoadsItAgain) {
  ShootOutWorld w(ShootOutWorld::Options{true, true, false});
  engine::GameObject& computer = w.test.create("AI_shot");
  computer.setActive(false);
  engine::GameObject& player = w.test.create("3D_shot");
  engine::GameObject& mainCamera = w.test.create("Main camera");
  engine::GameObject& line = w.test.create("Aim line");
  engine::GameObject& pause = w.test.create("Pause");
  pause.setActive(false);
  w.keeper->gameObject().addComponent<penalty::MyKeeperJump>();
  auto* motion = w.keeper->getComponent<penalty::GoalKeeperRootMotion>();
  // The keeper's motion, the ball, the pause object and the computer's figure all start in the
  // opposite state to the one expected later, so each check sees a real change.
  motion->_shouldMove = false;
  w.ball().setKinematic(true);

  engine::GameObject& switcher = w.test.create("Second camera");
  // Inactive before the component is added, so that the handover waits until its fields are filled
  // in and the switcher is activated below.
  switcher.setActive(false);
  auto& turnOver = switcher.addComponent<Second_cam>();
  turnOver.Realbal = &w.ball().gameObject();
  turnOver.KIckplayer = &computer;
  turnOver.Userplayer = &player;
  turnOver.Maincam = &mainCamera;
  turnOver.line = &line;
  turnOver.keeper = &w.keeper->gameObject();
  turnOver.pause = &pause;
  // The handover destroys the main camera, so its end is watched through a Ref; the plain
  // reference must not be used after that.
  engine::Ref<engine::GameObject> camera = &mainCamera;
  w.step();

  switcher.setActive(true);
  w.step(2);
  EXPECT_TRUE(Second_cam::Secondcam);
  EXPECT_TRUE(pause.activeSelf());
  EXPECT_TRUE(computer.activeSelf());
  EXPECT_FALSE(player.activeSelf());
  EXPECT_FALSE(camera);
  EXPECT_FALSE(line.activeSelf());
  EXPECT_TRUE(motion->_shouldMove);
  EXPECT_FALSE(w.keeper->getComponent<penalty::MyKeeperJump>());
  EXPECT_FALSE(w.ball().isKinematic());

  // The player's next kick: the flag is used up and the kick of the scene before does not carry over.
  penalty::My_ballkick::kick = true;
  engine::log::Capture log;
  w.shoot().reset();
  EXPECT_FALSE(Second_cam::Secondcam);
  EXPECT_FALSE(penalty::My_ballkick::kick);
}

}  // namespace
}  // namespace penalty_test
