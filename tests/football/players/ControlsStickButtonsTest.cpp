#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Screen.h"
#include "engine/render/ScreenDrawList.h"
#include "engine/render/Texture.h"
#include "engine/ui/Overlay.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/internal/LabelCache.h"
#include "football/match/Tags.h"
#include "football/players/Ball.h"
#include "football/players/Joystick_Script.h"
#include "football/players/Pass.h"
#include "football/players/Shoott.h"
#include "tests/support/TestWorld.h"

namespace football_test {
namespace {

using engine::Rect;
using engine::Vector2;
using football::Joystick_Script;

TEST(ControlsDeadZone, PerAxisWithAndWithoutNormalize) {
  struct Case {
    float value, deadZone;
    bool normalize;
    float reads;
  };
  const Case cases[] = {
      {0.1f, 0.2f, false, 0.0f}, {0.1f, 0.2f, true, 0.0f}, {-0.19f, 0.2f, true, 0.0f},
      {0.6f, 0.2f, false, 0.6f}, {0.6f, 0.2f, true, 0.5f}, {-0.6f, 0.2f, true, -0.5f},
      {1.0f, 0.2f, true, 1.0f},  {0.2f, 0.2f, true, 0.0f}, {0.3f, 0.0f, true, 0.3f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(Joystick_Script::applyDeadZone(c.value, c.deadZone, c.normalize), c.reads, 1e-6f)
        << c.value << " dead zone " << c.deadZone << (c.normalize ? " normalized" : "");
  }
}

TEST(ControlsLayout, ScalesTheDesignScreenAndMakesItSquare) {
  struct Case {
    float width, height;
    Rect expected;
  };
  const Rect design{20.0f, 20.0f, 120.0f, 100.0f};
  const Case cases[] = {
      {800.0f, 600.0f, {20.0f, 20.0f, 120.0f, 120.0f}},
      {1600.0f, 1200.0f, {40.0f, 40.0f, 240.0f, 240.0f}},
      {1280.0f, 720.0f, {32.0f, 24.0f, 192.0f, 192.0f}},
  };
  for (const Case& c : cases) {
    const Rect r = Joystick_Script::layoutRect(design, c.width, c.height);
    EXPECT_FLOAT_EQ(r.x, c.expected.x) << c.width;
    EXPECT_FLOAT_EQ(r.y, c.expected.y) << c.width;
    EXPECT_FLOAT_EQ(r.width, c.expected.width) << c.width;
    EXPECT_FLOAT_EQ(r.height, c.expected.height) << c.width;
  }
}

// The stick, the two buttons and a ball on an 800 x 600 screen, driven by scripted fingers.
class Controls : public ::testing::Test {
 protected:
  Controls() {
    football::Pass::firstpass = false;
    engine::Screen::setSize(800, 600);
    engine::GameObject& ballObject = test.create("Ball");
    ballObject.setTag(std::string(football::kTagBall));
    ball = &ballObject.addComponent<football::Ball>();

    engine::GameObject& stickObject = test.create("Stick");
    stickObject.setTag(std::string(football::kTagJoystick));
    stick = &stickObject.addComponent<Joystick_Script>();
    stick->texture = engine::Texture::create(8, 8, engine::Color::white());
    stick->pixelInset = Rect(20.0f, 20.0f, 120.0f, 120.0f);
    stick->layout();

    engine::GameObject& buttons = test.create("Buttons");
    pass = &buttons.addComponent<football::Pass>();
    shoot = &buttons.addComponent<football::Shoott>();
    test.step();
  }
  ~Controls() override { engine::Screen::reset(); }

  void touch(std::int64_t finger, Vector2 at) {
    script.touchDown(finger, at);
    test.step();
  }
  void move(std::int64_t finger, Vector2 at) {
    script.touchMove(finger, at);
    test.step();
  }
  void lift(std::int64_t finger, Vector2 at) {
    script.touchUp(finger, at);
    test.step();
  }
  float timeScale() { return test.time().timeScale(); }

  static constexpr Vector2 kKnobCentre{80.0f, 80.0f};
  static constexpr Vector2 kPassCentre{725.0f, 85.0f};
  static constexpr Vector2 kShootCentre{725.0f, 195.0f};

  testing_support::TestWorld test{1.0 / 30.0};
  engine::ScriptedInput script;
  football::Ball* ball = nullptr;
  Joystick_Script* stick = nullptr;
  football::Pass* pass = nullptr;
  football::Shoott* shoot = nullptr;
};

// While the pause menu or a full-screen card (an advert) covers the match the stick and the buttons draw
// nothing over it, and they come back when it goes.
TEST_F(Controls, StepAsideWhileThePauseMenuOrAFullScreenCardCoversTheMatch) {
  pass->texture = engine::Texture::create(8, 8, engine::Color::white());
  shoot->texture = engine::Texture::create(8, 8, engine::Color::white());
  auto quadsDrawn = [&] {
    engine::ScreenDrawList list;
    engine::LabelCache labels;
    engine::Overlay overlay(list, labels, {800.0f, 600.0f});
    stick->onOverlay(overlay);
    pass->onOverlay(overlay);
    shoot->onOverlay(overlay);
    return list.commands().size();
  };
  EXPECT_EQ(quadsDrawn(), 3u);
  test.time().setPaused(true, engine::PauseHolder::Game);
  EXPECT_EQ(quadsDrawn(), 0u);
  test.time().setPaused(false, engine::PauseHolder::Game);
  EXPECT_EQ(quadsDrawn(), 3u);

  engine::UiSystem* ui = engine::UiSystem::current();
  ASSERT_NE(ui, nullptr);
  bool cardUp = true;
  ui->setScreenCover([&cardUp] { return cardUp; });
  EXPECT_EQ(quadsDrawn(), 0u);
  cardUp = false;
  EXPECT_EQ(quadsDrawn(), 3u);
  ui->setScreenCover({});
}

TEST_F(Controls, MatchWaitsFrozenUntilTheFirstPress) {
  EXPECT_FLOAT_EQ(timeScale(), football::Pass::kFrozenTimeScale);
  test.step(30);
  EXPECT_FLOAT_EQ(timeScale(), football::Pass::kFrozenTimeScale);
  EXPECT_FALSE(football::Pass::firstpass);
}

// The first press of pass starts the match and is itself a press of pass.
TEST_F(Controls, PassButtonUnfreezesAndPresses) {
  touch(1, kPassCentre);
  EXPECT_FLOAT_EQ(timeScale(), 1.0f);
  EXPECT_TRUE(football::Pass::firstpass);
  EXPECT_TRUE(ball->pressiPhonePassButton);
  test.step();
  EXPECT_TRUE(ball->bPassButton);

  // Only a touch that begins on the button presses: holding it does not press again.
  ball->pressiPhonePassButton = false;
  test.step(3);
  EXPECT_FALSE(ball->pressiPhonePassButton);
}

TEST_F(Controls, TouchBesideThePassButtonDoesNothing) {
  touch(1, Vector2(600.0f, 85.0f));
  EXPECT_FLOAT_EQ(timeScale(), football::Pass::kFrozenTimeScale);
  EXPECT_FALSE(ball->pressiPhonePassButton);
}

// Shoot is held while the finger stays and let go, with the shot, when it lifts.
TEST_F(Controls, ShootButtonHeldThenReleased) {
  touch(2, kShootCentre);
  EXPECT_TRUE(ball->pressiPhoneShootButton);
  EXPECT_FLOAT_EQ(timeScale(), 1.0f);
  EXPECT_TRUE(football::Pass::firstpass);
  test.step(5);
  EXPECT_TRUE(ball->pressiPhoneShootButton);
  EXPECT_TRUE(ball->bShootButton);
  EXPECT_FALSE(ball->pressiPhoneShootButtonEnded);
  lift(2, kShootCentre);
  EXPECT_FALSE(ball->pressiPhoneShootButton);
  EXPECT_TRUE(ball->pressiPhoneShootButtonEnded);
}

// The knob follows the finger inside its bounds; the reading is its offset in half sizes.
TEST_F(Controls, StickFollowsTheFingerWithinItsBounds) {
  touch(3, kKnobCentre);
  EXPECT_TRUE(stick->isFingerDown());
  EXPECT_EQ(stick->position, Vector2::zero());
  move(3, Vector2(140.0f, 80.0f));
  EXPECT_FLOAT_EQ(stick->position.x, 1.0f);
  EXPECT_FLOAT_EQ(stick->position.y, 0.0f);
  move(3, Vector2(300.0f, -50.0f));
  EXPECT_FLOAT_EQ(stick->position.x, 1.0f);
  EXPECT_FLOAT_EQ(stick->position.y, -1.0f);
  move(3, Vector2(50.0f, 110.0f));
  EXPECT_FLOAT_EQ(stick->position.x, -0.5f);
  EXPECT_FLOAT_EQ(stick->position.y, 0.5f);
  lift(3, Vector2(50.0f, 110.0f));
  EXPECT_FALSE(stick->isFingerDown());
  EXPECT_EQ(stick->position, Vector2::zero());
  EXPECT_EQ(stick->knobRect(), stick->defaultRect());
}

// A floating stick comes to where a finger lands anywhere on the left half and goes home when it lifts.
TEST_F(Controls, FloatingStickComesToTheFinger) {
  stick->floating = true;
  const Vector2 landing{250.0f, 300.0f};
  touch(3, landing);
  EXPECT_TRUE(stick->isFingerDown());
  EXPECT_EQ(stick->defaultRect().center(), landing);
  move(3, landing + Vector2(60.0f, -30.0f));
  EXPECT_FLOAT_EQ(stick->position.x, 1.0f);
  EXPECT_FLOAT_EQ(stick->position.y, -0.5f);
  lift(3, landing);
  EXPECT_FALSE(stick->isFingerDown());
  EXPECT_EQ(stick->defaultRect(), Rect(20.0f, 20.0f, 120.0f, 120.0f));

  // Only the left half: the right half is the buttons'.
  touch(4, Vector2(600.0f, 300.0f));
  EXPECT_FALSE(stick->isFingerDown());
}

TEST_F(Controls, StickDeadZoneAndNormalize) {
  stick->deadZone = Vector2(0.2f, 0.2f);
  touch(3, kKnobCentre);
  move(3, Vector2(86.0f, 116.0f));  // 0.1 across, 0.6 up
  EXPECT_FLOAT_EQ(stick->position.x, 0.0f);
  EXPECT_NEAR(stick->position.y, 0.6f, 1e-5f);
  stick->normalize = true;
  move(3, Vector2(86.0f, 116.0f));
  EXPECT_FLOAT_EQ(stick->position.x, 0.0f);
  EXPECT_NEAR(stick->position.y, 0.5f, 1e-5f);
}

// The ball reads the stick every frame.
TEST_F(Controls, BallCopiesTheStick) {
  touch(3, kKnobCentre);
  move(3, Vector2(140.0f, 50.0f));
  test.step();
  EXPECT_FLOAT_EQ(ball->fHorizontal, 1.0f);
  EXPECT_FLOAT_EQ(ball->fVertical, -0.5f);
}

// Touches on the right half of the screen are the buttons' and never move the stick.
TEST_F(Controls, StickIgnoresTheRightHalf) {
  stick->pixelInset = Rect(380.0f, 20.0f, 120.0f, 120.0f);  // straddling the middle
  stick->layout();
  touch(3, Vector2(450.0f, 80.0f));
  EXPECT_FALSE(stick->isFingerDown());
  EXPECT_EQ(stick->position, Vector2::zero());
}

// Two taps on the stick start the match too; one is not enough.
TEST_F(Controls, TwoTapsOnTheStickUnfreeze) {
  touch(3, kKnobCentre);
  lift(3, kKnobCentre);
  EXPECT_EQ(stick->tapCount, 1);
  EXPECT_FLOAT_EQ(timeScale(), football::Pass::kFrozenTimeScale);
  touch(3, kKnobCentre);
  EXPECT_EQ(stick->tapCount, 2);
  EXPECT_FLOAT_EQ(timeScale(), 1.0f);
  EXPECT_TRUE(football::Pass::firstpass);
}

// Taps more than the window apart start a new count.
TEST_F(Controls, TapsFarApartDoNotCount) {
  touch(1, kPassCentre);  // the match runs at full speed
  lift(1, kPassCentre);
  touch(3, kKnobCentre);
  lift(3, kKnobCentre);
  test.step(12);  // 0.4 s
  touch(3, kKnobCentre);
  EXPECT_EQ(stick->tapCount, 1);
}

TEST_F(Controls, StickLaidOutForTheScreen) {
  engine::Screen::setSize(1136, 640);
  stick->layout();
  EXPECT_FLOAT_EQ(stick->defaultRect().y, 64.0f);
  EXPECT_FLOAT_EQ(stick->defaultRect().x, 20.0f * 1136.0f / 800.0f);
  EXPECT_FLOAT_EQ(stick->defaultRect().height, stick->defaultRect().width);

  engine::Screen::setSize(1600, 1200);
  stick->layout();
  EXPECT_EQ(stick->defaultRect(), Rect(40.0f, 40.0f, 240.0f, 240.0f));
}

TEST(ControlsStickErrors, TaggedObjectWithoutStickAndStickWithoutTexture) {
  engine::log::Capture log;
  testing_support::TestWorld test;
  engine::GameObject& stray = test.create("Stray");
  stray.setTag(std::string(football::kTagJoystick));
  engine::GameObject& stickObject = test.create("Stick");
  stickObject.setTag(std::string(football::kTagJoystick));
  stickObject.addComponent<Joystick_Script>();
  test.step();
  EXPECT_TRUE(log.contains(engine::log::Level::Error,
                           "Joystick gameObject found without a suitable Joystick component."));
  EXPECT_TRUE(log.contains(engine::log::Level::Error, "Joystick object requires a valid texture!"));
}

}  // namespace
}  // namespace football_test

namespace football_test {
namespace {

// The keys and the pad's buttons are the on-screen buttons: a press of pass is one press, used up by
// what it does however long the key stays down; shoot is held and lets the shot go on its release.
TEST_F(Controls, KeysAndPadPressAndReleaseLikeTheButtons) {
  struct Device {
    const char* name;
    std::function<void(bool)> pass, shoot;
  };
  const Device devices[] = {
      {"keyboard",
       [&](bool down) { down ? script.pressKey(engine::KeyCode::Z) : script.releaseKey(engine::KeyCode::Z); },
       [&](bool down) {
         down ? script.pressKey(engine::KeyCode::X) : script.releaseKey(engine::KeyCode::X);
       }},
      {"pad",
       [&](bool down) {
         down ? script.pressGamepadButton(engine::GamepadButton::A)
              : script.releaseGamepadButton(engine::GamepadButton::A);
       },
       [&](bool down) {
         down ? script.pressGamepadButton(engine::GamepadButton::B)
              : script.releaseGamepadButton(engine::GamepadButton::B);
       }},
  };
  for (const Device& device : devices) {
    SCOPED_TRACE(device.name);
    device.pass(true);
    test.step();
    EXPECT_TRUE(ball->pressiPhonePassButton);
    EXPECT_TRUE(ball->bPassButton);
    ball->pressiPhonePassButton = false;  // used up, as a pass or a tackle does
    test.step(3);
    EXPECT_FALSE(ball->bPassButton) << "a held key pressed again";
    device.pass(false);
    test.step();

    device.shoot(true);
    test.step(4);
    EXPECT_TRUE(ball->bShootButton);
    EXPECT_GT(ball->timeShootButtonPressed, 0.0f);
    EXPECT_FALSE(ball->pressiPhoneShootButtonEnded);
    device.shoot(false);
    test.step();
    EXPECT_FALSE(ball->bShootButton);
    EXPECT_TRUE(ball->pressiPhoneShootButtonEnded);
    ball->pressiPhoneShootButtonEnded = false;
  }
}

// The mouse is the finger on the stick: a mouse player steers with it and shoots with the key at once.
TEST_F(Controls, ShootKeyWorksWhileTheMouseHoldsTheStick) {
  script.pressMouse(engine::MouseButton::Left, kKnobCentre);
  test.step();
  script.moveMouse(kKnobCentre + Vector2(60.0f, 0.0f));
  script.pressKey(engine::KeyCode::X);
  test.step(3);
  EXPECT_FLOAT_EQ(ball->fHorizontal, 1.0f);
  EXPECT_TRUE(ball->bShootButton);
  script.releaseKey(engine::KeyCode::X);
  test.step();
  EXPECT_TRUE(ball->pressiPhoneShootButtonEnded);
  EXPECT_FLOAT_EQ(ball->fHorizontal, 1.0f);
}

TEST_F(Controls, DesktopKeysStartTheMatchAndSteerWhenTheStickIsIdle) {
  script.pressKey(engine::KeyCode::Z);
  test.step();
  EXPECT_TRUE(football::Pass::firstpass);
  EXPECT_FLOAT_EQ(timeScale(), 1.0f);
  EXPECT_TRUE(ball->bPassButton);
  script.releaseKey(engine::KeyCode::Z);

  script.setAxis("Horizontal", 1.0f);
  test.step(2);
  EXPECT_FLOAT_EQ(ball->fHorizontal, 1.0f);
  EXPECT_FLOAT_EQ(ball->fVertical, 0.0f);

  // A finger on the stick wins over the keys.
  touch(3, kKnobCentre);
  move(3, kKnobCentre + Vector2(0.0f, 30.0f));
  test.step();  // the ball reads the stick as it stood after the stick's own frame
  EXPECT_GT(ball->fVertical, 0.0f);
  EXPECT_FLOAT_EQ(ball->fHorizontal, stick->position.x);
}

}  // namespace
}  // namespace football_test
