#include <gtest/gtest.h>

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Screen.h"
#include "football/players/AutoplayPilot.h"
#include "football/players/Joystick_Script.h"
#include "football/players/Pass.h"
#include "football/players/Shoott.h"
#include "tests/scenes/MatchRun.h"

namespace scenes_test {
namespace {

using engine::ScriptedInput;
using engine::Vector2;

Vector2 shootButton(MatchRun& run) {
  const football::Shoott& shoot = *run.test.world().findObjectOfType<football::Shoott>();
  return football::Joystick_Script::layoutRect(shoot.pixelInset, static_cast<float>(engine::Screen::width()),
                                               static_cast<float>(engine::Screen::height()))
      .center();
}

struct Held {
  const char* what;
  std::function<void(ScriptedInput&, Vector2 shoot)> press;
  std::function<void(ScriptedInput&, Vector2 shoot)> release;
};

// A shoot control held down on the screen before (the last press of the walk-out, a finger resting on
// the screen) and still held as the match loads is not a press of the match's: the match keeps waiting
// for its first press, and letting go shoots nothing. A press made in the match afterwards works.
TEST(MatchInput, AShootControlHeldThroughTheLoadNeitherStartsTheMatchNorShoots) {
  const Held controls[] = {
      {"the X key", [](ScriptedInput& in, Vector2) { in.pressKey(engine::KeyCode::X); },
       [](ScriptedInput& in, Vector2) { in.releaseKey(engine::KeyCode::X); }},
      {"a pad's B", [](ScriptedInput& in, Vector2) { in.pressGamepadButton(engine::GamepadButton::B); },
       [](ScriptedInput& in, Vector2) { in.releaseGamepadButton(engine::GamepadButton::B); }},
      {"a finger on SHOOT", [](ScriptedInput& in, Vector2 at) { in.touchDown(1, at); },
       [](ScriptedInput& in, Vector2 at) { in.touchUp(1, at); }},
      {"the mouse on SHOOT",
       [](ScriptedInput& in, Vector2 at) { in.pressMouse(engine::MouseButton::Left, at); },
       [](ScriptedInput& in, Vector2 at) { in.releaseMouse(engine::MouseButton::Left, at); }},
  };
  for (const Held& control : controls) {
    SCOPED_TRACE(control.what);
    MatchRun run(false);
    ScriptedInput input;
    const Vector2 shoot = shootButton(run);
    control.press(input, shoot);
    run.test.step(5);
    run.load(1);
    run.test.step(30);
    EXPECT_FALSE(football::Pass::firstpass) << "held from before, it started the match";
    EXPECT_FALSE(run.ball().pressiPhoneShootButton);
    control.release(input, shoot);
    run.test.step(5);
    EXPECT_FALSE(football::Pass::firstpass);
    EXPECT_FALSE(run.ball().pressiPhoneShootButtonEnded) << "letting go shot";
    EXPECT_FLOAT_EQ(run.test.time().timeScale(), football::Pass::kFrozenTimeScale);

    control.press(input, shoot);
    run.test.step(2);
    EXPECT_TRUE(football::Pass::firstpass) << "a press made in the match starts it";
    control.release(input, shoot);
    run.test.step(2);
  }
}

// The stick and the two buttons stand clear of the advert strip that may run along the bottom twelfth of
// the window, on a small window and a large one.
TEST(MatchInput, TheControlsStandAboveTheAdvertStrip) {
  MatchRun run(false);
  engine::World& world = run.test.world();
  const football::Joystick_Script& stick = *world.findObjectOfType<football::Joystick_Script>();
  const football::Pass& pass = *world.findObjectOfType<football::Pass>();
  const football::Shoott& shoot = *world.findObjectOfType<football::Shoott>();
  for (const Vector2 window :
       {Vector2(854.0f, 480.0f), Vector2(1280.0f, 720.0f), Vector2(1920.0f, 1080.0f)}) {
    SCOPED_TRACE(testing::Message() << window.x << " x " << window.y);
    const auto placed = [&](engine::Rect design) {
      return football::Joystick_Script::layoutRect(design, window.x, window.y);
    };
    const float strip = window.y / 12.0f;
    // Rects count up from the bottom; the stick's ring spans twice its knob.
    const engine::Rect knob = placed(stick.pixelInset);
    EXPECT_GE(knob.y + knob.height / 2.0f - knob.height, strip) << "the stick";
    EXPECT_GE(placed(pass.pixelInset).y, strip) << "PASS";
    EXPECT_GE(placed(shoot.pixelInset).y, strip) << "SHOOT";
  }
}

// The marker under the controlled player lies flat on the grass and its pointer shows where the keys
// steer, as the screen shows the pitch, and keeps pointing there when they are let go.
TEST(MatchInput, TheSelectionMarkerPointsWhereTheKeysSteer) {
  struct Steer {
    engine::KeyCode key;
    float right;
    float forward;
  };
  const Steer steers[] = {{engine::KeyCode::RightArrow, 1.0f, 0.0f},
                          {engine::KeyCode::LeftArrow, -1.0f, 0.0f},
                          {engine::KeyCode::UpArrow, 0.0f, 1.0f},
                          {engine::KeyCode::DownArrow, 0.0f, -1.0f}};
  MatchRun run(false);
  ScriptedInput input;
  run.startOpenPlay();
  engine::GameObject* marker = run.test.world().findWithTag("PlayerSelected");
  ASSERT_NE(marker, nullptr);
  ASSERT_EQ(marker->transform().childCount(), 1);
  const engine::Transform& picture = *marker->transform().child(0);
  for (const Steer& steer : steers) {
    SCOPED_TRACE(static_cast<int>(steer.key));
    input.pressKey(steer.key);
    run.test.step(3);
    input.releaseKey(steer.key);
    run.test.step(3);
    const engine::Transform& camera = run.director().transform();
    engine::Vector3 expected = camera.right() * steer.right + camera.forward() * steer.forward;
    expected.y = 0.0f;
    expected = expected.normalized();
    // The pointer is drawn up the picture; the picture's face is its back side.
    const engine::Vector3 pointer = picture.rotation() * engine::Vector3::up();
    const engine::Vector3 face = picture.rotation() * engine::Vector3::back();
    EXPECT_GT(engine::Vector3::dot(pointer, expected), 0.999f);
    EXPECT_GT(face.y, 0.999f) << "the picture does not lie face up";
  }
}

// The autoplayer's fingers and keys live in the input: they are let go when it goes with its scene,
// so the next scene finds nothing held that nobody holds.
TEST(MatchInput, TheAutoplayerLetsGoOfItsFingersWhenItsSceneEnds) {
  MatchRun run(true);
  const engine::Input& input = engine::Input::current();
  ASSERT_TRUE(run.runUntil(20.0, [&] { return input.touchCount() > 0 && football::Pass::firstpass; }));
  ASSERT_TRUE(run.runUntil(20.0, [&] {
    return input.touchCount() > 0 && input.getTouch(0).phase == engine::TouchPhase::Moved;
  })) << "the pilot steers with a finger on the stick";
  run.test.world().loadScene(shell::SceneTable::Football_Match.name);
  run.test.step(2);
  for (const engine::Touch& touch : input.touches()) {
    EXPECT_TRUE(touch.phase == engine::TouchPhase::Began || touch.phase == engine::TouchPhase::Ended)
        << "finger " << touch.fingerId << " still held from the last match";
  }
}

}  // namespace
}  // namespace scenes_test
