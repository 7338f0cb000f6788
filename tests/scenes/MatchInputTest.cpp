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
