#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/ScriptedInput.h"
#include "engine/render/Texture.h"
#include "football/players/AutoplayPilot.h"
#include "football/players/Joystick_Script.h"
#include "football/players/Shoott.h"
#include "tests/football/players/PlayerFixture.h"

namespace football_test {
namespace {

using engine::Vector2;
using football::AutoplayPilot;

TEST(ControlsAutoplayStick, PointsWhereThePlayerShouldRunSeenFromTheCamera) {
  struct Case {
    Vector3 direction, cameraRight, cameraForward;
    Vector2 stick;
  };
  const Vector3 pitchedForward = Vector3(0.0f, -0.6f, 0.8f);  // a camera looking down the pitch
  const Case cases[] = {
      {{0, 0, 1}, {1, 0, 0}, pitchedForward, {0, 1}},     {{1, 0, 0}, {1, 0, 0}, pitchedForward, {1, 0}},
      {{-1, 0, -1}, {1, 0, 0}, pitchedForward, {-1, -1}}, {{2, 0, 1}, {1, 0, 0}, pitchedForward, {1, 0.5f}},
      {{1, 0, 0}, {0, 0, -1}, {1, 0, 0}, {0, 1}},  // a camera looking along +x
      {{0, 0, 0}, {1, 0, 0}, pitchedForward, {0, 0}},
  };
  for (const Case& c : cases) {
    const Vector2 s = AutoplayPilot::stickFor(c.direction, c.cameraRight, c.cameraForward);
    EXPECT_NEAR(s.x, c.stick.x, 1e-5f) << c.direction.x << "," << c.direction.z;
    EXPECT_NEAR(s.y, c.stick.y, 1e-5f) << c.direction.x << "," << c.direction.z;
  }
}

// The pilot plays through the real controls: a stick, the two buttons and its scripted fingers.
class ControlsAutoplay : public PlayerFixture {
 protected:
  ControlsAutoplay() {
    engine::GameObject& stickObject = test.create("Stick");
    stickObject.setTag(std::string(football::kTagJoystick));
    stick = &stickObject.addComponent<football::Joystick_Script>();
    stick->texture = engine::Texture::create(8, 8, engine::Color::white());
    buttons = &test.create("Buttons");
    buttons->addComponent<football::Pass>();
    buttons->addComponent<football::Shoott>();
  }
  void addPilot() { pilot = &test.create("Autoplay").addComponent<AutoplayPilot>(); }

  football::Joystick_Script* stick = nullptr;
  engine::GameObject* buttons = nullptr;
  AutoplayPilot* pilot = nullptr;
};

// At scene start nothing moves until the first press of a control; then play starts at once.
TEST_F(ControlsAutoplay, NothingMovesBeforeTheFirstPress) {
  Player& chaser = visitor("Chaser", Vector3(0.0f, 0.0f, 8.0f), 180.0f);
  // The first frame's time was taken before the button froze the match.
  test.step();
  const Vector3 start = chaser.transform().position();
  test.step(90);
  EXPECT_NEAR(Vector3::distance(chaser.transform().position(), start), 0.0f, 1e-4f);

  const engine::Rect button = buttons->getComponent<football::Pass>()->screenRect();
  engine::ScriptedInput script;
  script.touchDown(1, button.center());
  script.touchUp(1, button.center());
  test.step(2);
  EXPECT_FLOAT_EQ(test.time().timeScale(), 1.0f);
  run(2.0f);
  EXPECT_LT(chaser.transform().position().z, start.z - 1.0f);
}

// Its first act is the press that starts the match.
TEST_F(ControlsAutoplay, FirstPressUnfreezesTheMatch) {
  local("Human", Vector3(0.0f, 0.0f, -8.0f));
  addPilot();
  test.step();
  EXPECT_FLOAT_EQ(test.time().timeScale(), football::Pass::kFrozenTimeScale);
  test.step(3);
  EXPECT_FLOAT_EQ(test.time().timeScale(), 1.0f);
  EXPECT_TRUE(football::Pass::firstpass);
}

// Without the ball it runs the stick's player to a free ball and takes it.
TEST_F(ControlsAutoplay, RunsToAFreeBallAndTakesIt) {
  Player& human = local("Human", Vector3(-6.0f, 0.0f, -8.0f), 90.0f);
  addPilot();
  ball->transform().setPosition(Vector3(4.0f, kBallRadius, 2.0f));
  bool owned = false;
  for (int i = 0; i < 300 && !owned; ++i) {
    test.step();
    owned = ball->owner.get() == &human.gameObject();
  }
  EXPECT_TRUE(owned);
  EXPECT_TRUE(stick->isFingerDown());
}

// With the ball near the goal it attacks and facing it, the pilot shoots: hold, then release.
TEST_F(ControlsAutoplay, ShootsNearTheGoal) {
  Player& human = local("Human", Vector3(0.0f, 0.0f, kKeeperZ - 11.0f));
  addPilot();
  ball->transform().setPosition(Vector3(0.0f, kBallRadius, kKeeperZ - 10.0f));
  start();
  test.step(2);                         // the unfreezing press of pass lands on the button
  ball->pressiPhonePassButton = false;  // and is spent elsewhere
  ball->owner = &human.gameObject();
  bool shot = false;
  for (int i = 0; i < 90 && !shot; ++i) {
    test.step();
    shot = body->velocity().z > 15.0f;
  }
  EXPECT_TRUE(shot);
  EXPECT_NE(human.state, State::CONTROLLING);
}

// Pressed by an opponent in front, the pilot passes to a team-mate it can reach past him, and keeps the
// ball when the only team-mate stands behind the presser, where the pass would go to him.
class ControlsAutoplayPressed : public ControlsAutoplay {
 protected:
  // Whether the pressed pilot passes to a team-mate standing at `mateAt`.
  bool passesToMateAt(Vector3 mateAt) {
    Player& human = local("Human", Vector3(0.0f, 0.0f, -10.0f));
    Player& mate = local("Mate", mateAt);
    Player& presser = visitor("Presser", Vector3(0.0f, 0.0f, -7.8f), 180.0f);
    addPilot();
    ball->transform().setPosition(Vector3(0.0f, kBallRadius, -9.0f));
    start();
    presser.timeToBeSelectable = 100.0f;  // stands where it is
    presser.state = State::RESTING;
    test.step(2);
    ball->pressiPhonePassButton = false;
    ball->owner = &human.gameObject();
    for (int i = 0; i < 45; ++i) {
      test.step();
      if (mate.state == State::WAITING_FOR_PASS || ball->passingDest.get() == &mate.transform()) {
        EXPECT_EQ(human.state, State::PASSING);
        return true;
      }
    }
    return false;
  }
};

TEST_F(ControlsAutoplayPressed, PassesToAMateOutWide) {
  EXPECT_TRUE(passesToMateAt(Vector3(6.0f, 0.0f, -5.0f)));
}

TEST_F(ControlsAutoplayPressed, KeepsTheBallWhenTheOnlyMateStandsBehindThePresser) {
  EXPECT_FALSE(passesToMateAt(Vector3(0.4f, 0.0f, 0.0f)));
}

// A local throw-in waits for the pass button: the pilot presses it after a moment of aim.
TEST_F(ControlsAutoplay, TakesTheHumansThrowIn) {
  Player& thrower = local("Thrower", Vector3(-19.0f, 0.0f, 0.0f), 90.0f);
  addPilot();
  start();
  test.step(3);
  thrower.state = State::SAQUE_BANDA;
  director->state = football::CoreGame::InGameState::SAQUE_BANDA_APUNTANDO;
  director->timeToChangeState = 100.0f;  // the director's own step stays out of it
  ball->pressiPhonePassButton = false;
  run(0.5f);
  EXPECT_FALSE(ball->pressiPhonePassButton);
  run(1.0f);
  EXPECT_TRUE(ball->pressiPhonePassButton);
}

}  // namespace
}  // namespace football_test
