/*
 * Checks four small scene components, with a fresh test world in each test: a camera that circles
 * a reference object, a button that swaps line-ups and loads the match, a volume that swaps two
 * panels, and a picker that leaves one ball spinning. The tests wire up the public pointers by
 * hand, then either step the world, call a method directly, or call an operation by its name on
 * the game object. They then read back transforms, active flags or enabled flags.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Operations.h"
#include "engine/core/World.h"
#include "football/players/Ball_selection.h"
#include "football/players/Enable_2ndcam.h"
#include "football/players/Intro_cam.h"
#include "football/players/playercomeeee.h"
#include "shell/SceneTable.h"
#include "tests/support/TestWorld.h"

namespace football_test {
namespace {

using engine::Vector3;

// The presentation camera goes round its reference object at `Angle` degrees per second of game time,
// keeping its distance and height.
TEST(CameraIntro, OrbitsItsReferenceAboutTheVerticalAxis) {
  testing_support::TestWorld test{0.02};
  engine::GameObject& centre = test.create("Centre");
  centre.transform().setPosition(Vector3(1.0f, 0.0f, 2.0f));
  engine::GameObject& cameraObject = test.create("Intro camera");
  cameraObject.transform().setPosition(Vector3(11.0f, 5.0f, 2.0f));
  auto& intro = cameraObject.addComponent<football::Intro_cam>();
  intro.REferenceObj = &centre.transform();
  intro.Angle = 90.0f;
  // 50 steps of 0.02 s make one second of game time, so at 90 degrees per second the camera makes
  // a quarter turn. Its offset from the centre goes from (10, 5, 0) to (0, 5, -10), which puts it
  // at (1, 5, -8).
  test.step(50);
  const Vector3 p = cameraObject.transform().position();
  // A positive turn about +y takes +x towards -z.
  EXPECT_NEAR(p.x, 1.0f, 1e-3f);
  EXPECT_NEAR(p.y, 5.0f, 1e-4f);
  EXPECT_NEAR(p.z, -8.0f, 1e-3f);
}

// The presentation view's controls, reached by name as the buttons reach them.
TEST(CameraIntro, SecondCameraControlSwitchesTheViewAndStartsTheMatch) {
  testing_support::TestWorld test;
  bool matchBuilt = false;
  const shell::SceneTable::Scene match = shell::SceneTable::Football_Match;
  // The scene is registered under the match's own build index with a builder that only sets a
  // flag, so the load can be seen without building a real match.
  test.world().scenes().add(match.buildIndex, std::string(match.name),
                            [&](engine::World&) { matchBuilt = true; });
  engine::GameObject& second = test.create("Second camera");
  second.setActive(false);
  engine::GameObject& secondPlayers = test.create("Second line-up");
  secondPlayers.setActive(false);
  engine::GameObject& firstPlayers = test.create("First line-up");
  engine::GameObject& control = test.create("Next");
  auto& toggle = control.addComponent<football::Enable_2ndcam>();
  toggle.Secondcam = &second;
  toggle.secondplayerss = &secondPlayers;
  toggle.firstplayers = &firstPlayers;
  test.step();

  EXPECT_EQ(engine::callOperation(control, "enable2nd"), 1);
  EXPECT_TRUE(second.activeSelf());
  EXPECT_TRUE(secondPlayers.activeSelf());
  EXPECT_FALSE(firstPlayers.activeSelf());
  EXPECT_FALSE(control.activeSelf());

  // The control switched itself off in the step above, yet a call by name must still reach it.
  EXPECT_EQ(engine::callOperation(control, "startMatch"), 1);
  test.step();
  EXPECT_TRUE(matchBuilt);
  EXPECT_EQ(test.world().sceneName(), match.name);
}

TEST(CameraWalkOut, SwitchesPanelsOnlyForTheWalkingFigure) {
  testing_support::TestWorld test;
  engine::GameObject& open = test.create("Panel");
  open.setActive(false);
  engine::GameObject& closed = test.create("Panel 2");
  engine::GameObject& stranger = test.create("Stranger");
  engine::GameObject& figure = test.create("Figure");
  figure.setTag(std::string(football::playercomeeee::kTagPlayerCome));
  auto& volume = test.create("Volume").addComponent<football::playercomeeee>();
  volume.panelopen = &open;
  volume.panelopen2 = &closed;

  // The untagged object goes first, while the panels are still in their starting states. After the
  // tagged figure both would already be switched, and a wrong reaction to the stranger would not
  // show.
  volume.entered(stranger);
  EXPECT_FALSE(open.activeSelf());
  EXPECT_TRUE(closed.activeSelf());
  volume.entered(figure);
  EXPECT_TRUE(open.activeSelf());
  EXPECT_FALSE(closed.activeSelf());
}

// Stands in for the shop's display-ball spinner, which the picker finds by its name.
class ObjectRotation : public engine::Behaviour {};

TEST(CameraBallPicker, LeavesOnlyItsOwnBallSpinning) {
  testing_support::TestWorld test;
  std::vector<engine::GameObject*> balls;
  for (const char* name : {"Classic", "Star", "Gold"}) {
    engine::GameObject& ball = test.create(name);
    ball.addComponent<ObjectRotation>();
    balls.push_back(&ball);
  }
  engine::GameObject& picker = test.create("Pick star");
  auto& selection = picker.addComponent<football::Ball_selection>();
  selection.my = balls[1];
  for (engine::GameObject* ball : balls) selection.all.emplace_back(ball);
  test.step();

  EXPECT_EQ(engine::callOperation(picker, "Selected"), 1);
  EXPECT_FALSE(balls[0]->getComponent<ObjectRotation>()->enabled());
  EXPECT_TRUE(balls[1]->getComponent<ObjectRotation>()->enabled());
  EXPECT_FALSE(balls[2]->getComponent<ObjectRotation>()->enabled());
  // The first pick disabled this ball's spinner, so the second pick has to enable it again as well
  // as stop the previous one.
  selection.my = balls[2];
  selection.Selected();
  EXPECT_FALSE(balls[1]->getComponent<ObjectRotation>()->enabled());
  EXPECT_TRUE(balls[2]->getComponent<ObjectRotation>()->enabled());
}

}  // namespace
}  // namespace football_test
