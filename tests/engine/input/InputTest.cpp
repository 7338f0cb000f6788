/*
 * Tests how queued input events become the state that game code reads each frame. A script queues
 * presses, moves and axis values, a step runs a frame with its poll, and the assertions then read
 * held, down and up states, touches, axes, named buttons and typed text. Queued events show only
 * after the next step, so the number of steps between a script call and a read is part of what a
 * test means. Tables of cases apply the same expectations to several controls, axis keys and
 * button bindings, each case with a fresh world from the fixture.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::GamepadAxis;
using engine::GamepadButton;
using engine::Input;
using engine::KeyCode;
using engine::MouseButton;
using engine::ScriptedInput;
using engine::TouchPhase;
using engine::Vector2;
using testing_support::TestWorld;

// The input of a headless runtime, driven by a script and stepped at 60 frames a second.
class InputTest : public ::testing::Test {
 protected:
  Input& input() { return test.runtime().input(); }
  void step(int frames = 1) { test.step(frames); }

  // The world must stay declared before the script: members are built in this order, and the
  // script takes the world's input in its constructor.
  TestWorld test{1.0 / 60.0};
  ScriptedInput script{test.runtime().input()};
};

// One kind of control with an edge: how a script presses and releases it, and how a reader sees it.
struct EdgeCase {
  std::string name;
  std::function<void(ScriptedInput&)> press;
  std::function<void(ScriptedInput&)> release;
  std::function<bool(const Input&)> held;
  std::function<bool(const Input&)> down;
  std::function<bool(const Input&)> up;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the type's namespace.
// Without it a failing case would be printed as raw bytes instead of its name.
void PrintTo(const EdgeCase& c, std::ostream* os) {
  *os << c.name;
}

// Each row pairs a press with the readers that should notice it, so the same two tests cover
// direct controls, named buttons and touches. A new row has to show the same timing: held and down
// together on the first frame, up alone on the release frame. The names become part of the test
// names, so they must be unique and use only letters, digits or underscores.
std::vector<EdgeCase> edgeCases() {
  return {
      {"Key", [](ScriptedInput& s) { s.pressKey(KeyCode::Space); },
       [](ScriptedInput& s) { s.releaseKey(KeyCode::Space); },
       [](const Input& i) { return i.getKey(KeyCode::Space); },
       [](const Input& i) { return i.getKeyDown(KeyCode::Space); },
       [](const Input& i) { return i.getKeyUp(KeyCode::Space); }},
      {"MouseButton",
       [](ScriptedInput& s) {
         s.pressMouse(MouseButton::Right, {5, 5});
       },
       [](ScriptedInput& s) {
         s.releaseMouse(MouseButton::Right, {5, 5});
       },
       [](const Input& i) { return i.getMouseButton(1); },
       [](const Input& i) { return i.getMouseButtonDown(1); },
       [](const Input& i) { return i.getMouseButtonUp(1); }},
      {"GamepadButton", [](ScriptedInput& s) { s.pressGamepadButton(GamepadButton::Start); },
       [](ScriptedInput& s) { s.releaseGamepadButton(GamepadButton::Start); },
       [](const Input& i) { return i.getGamepadButton(GamepadButton::Start); },
       [](const Input& i) { return i.getGamepadButtonDown(GamepadButton::Start); },
       [](const Input& i) { return i.getGamepadButtonUp(GamepadButton::Start); }},
      {"NamedButtonByKey", [](ScriptedInput& s) { s.pressKey(KeyCode::LeftControl); },
       [](ScriptedInput& s) { s.releaseKey(KeyCode::LeftControl); },
       [](const Input& i) { return i.getButton("Fire1"); },
       [](const Input& i) { return i.getButtonDown("Fire1"); },
       [](const Input& i) { return i.getButtonUp("Fire1"); }},
      {"NamedButtonScripted", [](ScriptedInput& s) { s.pressButton("Fire2"); },
       [](ScriptedInput& s) { s.releaseButton("Fire2"); },
       [](const Input& i) { return i.getButton("Fire2"); },
       [](const Input& i) { return i.getButtonDown("Fire2"); },
       [](const Input& i) { return i.getButtonUp("Fire2"); }},
      {"MouseAsTouch",
       [](ScriptedInput& s) {
         // A left press also reads as a touch, so this row takes its edges from the touch phase.
         // Held excludes Ended because the touch is still present in its release frame. The count
         // is checked first because outside the touch's life there is no touch 0 to read.
         s.pressMouse(MouseButton::Left, {5, 5});
       },
       [](ScriptedInput& s) {
         s.releaseMouse(MouseButton::Left, {5, 5});
       },
       [](const Input& i) { return i.touchCount() == 1 && i.getTouch(0).phase != TouchPhase::Ended; },
       [](const Input& i) { return i.touchCount() == 1 && i.getTouch(0).phase == TouchPhase::Began; },
       [](const Input& i) { return i.touchCount() == 1 && i.getTouch(0).phase == TouchPhase::Ended; }},
      {"Finger",
       [](ScriptedInput& s) {
         s.touchDown(7, {5, 5});
       },
       [](ScriptedInput& s) {
         s.touchUp(7, {5, 5});
       },
       [](const Input& i) { return i.touchCount() == 1 && i.getTouch(0).phase != TouchPhase::Ended; },
       [](const Input& i) { return i.touchCount() == 1 && i.getTouch(0).phase == TouchPhase::Began; },
       [](const Input& i) { return i.touchCount() == 1 && i.getTouch(0).phase == TouchPhase::Ended; }},
  };
}

class EdgeTest : public InputTest, public ::testing::WithParamInterface<EdgeCase> {
 protected:
  // What a reader sees this frame, as held / down / up.
  std::string seen() {
    const EdgeCase& c = GetParam();
    // The first piece must be a std::string so that the rest concatenates; adding two plain
    // literals would not compile. A first pressed frame gives "HD-", a release frame "--U".
    return std::string(c.held(input()) ? "H" : "-") + (c.down(input()) ? "D" : "-") +
           (c.up(input()) ? "U" : "-");
  }
};

// The press is queued before the first step, so frame 1 shows held and down, and frames 2 and 3
// held alone. The release shows in frame 4 and has left no trace by frame 5.
TEST_P(EdgeTest, DownAndUpLastExactlyOneFrame) {
  std::vector<std::string> frames;
  GetParam().press(script);
  for (int i = 0; i < 3; ++i) {
    step();
    frames.push_back(seen());
  }
  GetParam().release(script);
  for (int i = 0; i < 2; ++i) {
    step();
    frames.push_back(seen());
  }
  EXPECT_EQ(frames, (std::vector<std::string>{"HD-", "H--", "H--", "--U", "---"}));
}

// Both edges are waiting at the same poll. Applied together they would cancel out or show in one
// frame; the expected result holds the release back to the second frame, so code that looks once a
// frame still sees a quick tap.
TEST_P(EdgeTest, PressAndReleaseBeforeOneFrameAreSpreadOverTwo) {
  GetParam().press(script);
  GetParam().release(script);
  std::vector<std::string> frames;
  for (int i = 0; i < 3; ++i) {
    step();
    frames.push_back(seen());
  }
  EXPECT_EQ(frames, (std::vector<std::string>{"HD-", "--U", "---"}));
}

INSTANTIATE_TEST_SUITE_P(Controls, EdgeTest, ::testing::ValuesIn(edgeCases()),
                         [](const auto& c) { return c.param.name; });

TEST_F(InputTest, StateChangesOnlyAtThePoll) {
  step();
  script.pressKey(KeyCode::Return);
  EXPECT_FALSE(input().getKey(KeyCode::Return)) << "a queued press shows at the next poll, not mid-frame";
  step();
  EXPECT_TRUE(input().getKeyDown(KeyCode::Return));
}

TEST_F(InputTest, ABehaviourSeesAKeyDownInExactlyOneFrame) {
  struct Watcher : engine::Behaviour {
    int downs = 0;
    int heldFrames = 0;
    void onFrame() override {
      downs += Input::current().getKeyDown(KeyCode::Escape) ? 1 : 0;
      heldFrames += Input::current().getKey(KeyCode::Escape) ? 1 : 0;
    }
  };
  Watcher& watcher = test.create().addComponent<Watcher>();
  step();
  script.pressKey(KeyCode::Escape);
  // Four steps with the key down give four held frames and one down. The release frame adds to
  // neither count.
  step(4);
  script.releaseKey(KeyCode::Escape);
  step(2);
  EXPECT_EQ(watcher.downs, 1);
  EXPECT_EQ(watcher.heldFrames, 4);
}

TEST_F(InputTest, LeftMouseButtonIsTouchZeroWithPhasesFromPressDragRelease) {
  struct Frame {
    TouchPhase phase;
    Vector2 position;
    Vector2 delta;
  };
  std::vector<Frame> frames;
  // The ASSERT returns from the lambda only, not from the test, so a missing touch would leave a
  // frame unrecorded. The size check ahead of the indexing below catches that.
  auto record = [&] {
    ASSERT_EQ(input().touchCount(), 1);
    const engine::Touch& t = input().getTouch(0);
    EXPECT_EQ(t.fingerId, 0);
    frames.push_back({t.phase, t.position, t.deltaPosition});
  };
  script.pressMouse(MouseButton::Left, {100, 50});
  step();
  record();
  step();
  record();
  // Two moves in one frame take the touch from (100,50) to (130,45), a delta of (30,-5). Measured
  // from the previous event it would be (20,5).
  script.moveMouse({110, 40});
  script.moveMouse({130, 45});
  step();
  record();
  // The release brings a new position with no move event before it, and both the ended touch and
  // the mouse position take it. The ended touch can be read for one frame; after the next step the
  // count is 0.
  script.releaseMouse(MouseButton::Left, {140, 45});
  step();
  record();
  step();
  EXPECT_EQ(input().touchCount(), 0);

  ASSERT_EQ(frames.size(), 4u);
  EXPECT_EQ(frames[0].phase, TouchPhase::Began);
  EXPECT_EQ(frames[0].delta, Vector2(0, 0));
  EXPECT_EQ(frames[1].phase, TouchPhase::Stationary);
  EXPECT_EQ(frames[2].phase, TouchPhase::Moved);
  EXPECT_EQ(frames[2].position, Vector2(130, 45));
  EXPECT_EQ(frames[2].delta, Vector2(30, -5)) << "the delta spans the frame, not the last event";
  EXPECT_EQ(frames[3].phase, TouchPhase::Ended);
  EXPECT_EQ(frames[3].position, Vector2(140, 45));
  EXPECT_EQ(input().mousePosition(), Vector2(140, 45));
}

// Only the left button stands in for a finger. Moving the mouse or holding the right button
// updates the mouse state but adds no touch.
TEST_F(InputTest, MouseMovesWithoutAButtonMakeNoTouch) {
  script.moveMouse({10, 10});
  script.pressMouse(MouseButton::Right, {10, 10});
  step();
  EXPECT_EQ(input().touchCount(), 0);
  EXPECT_EQ(input().mousePosition(), Vector2(10, 10));
}

TEST_F(InputTest, MouseAsTouchCanBeSwitchedOff) {
  input().setMouseActsAsTouch(false);
  script.pressMouse(MouseButton::Left, {10, 10});
  step();
  EXPECT_TRUE(input().getMouseButton(0));
  EXPECT_EQ(input().touchCount(), 0);
}

TEST_F(InputTest, FingersTakeTheLowestFreeIdAndKeepIt) {
  script.touchDown(1001, {10, 10});
  script.touchDown(1002, {20, 20});
  step();
  ASSERT_EQ(input().touchCount(), 2);
  EXPECT_EQ(input().getTouch(0).fingerId, 0);
  EXPECT_EQ(input().getTouch(1).fingerId, 1);

  script.touchUp(1001, {10, 10});
  // Two steps are needed: the first still shows the lifted finger as an ended touch, the second
  // has dropped it.
  step();
  step();
  ASSERT_EQ(input().touchCount(), 1);
  EXPECT_EQ(input().getTouch(0).fingerId, 1) << "the remaining finger keeps its id";

  // The new finger gets id 0 but sits at index 1, so a touch's index and its finger id are not
  // interchangeable.
  script.touchDown(1003, {30, 30});
  step();
  ASSERT_EQ(input().touchCount(), 2);
  EXPECT_EQ(input().getTouch(1).fingerId, 0) << "a new finger takes the freed id";
}

TEST_F(InputTest, ACanceledFingerEndsAsCanceledWithNoRelease) {
  script.touchDown(5, {10, 10});
  step();
  // The move and the cancel fall in one frame. A cancel carries no position, so the touch ends
  // where the move left it, at (12,10).
  script.touchMove(5, {12, 10});
  script.touchCancel(5);
  step();
  ASSERT_EQ(input().touchCount(), 1);
  EXPECT_EQ(input().getTouch(0).phase, TouchPhase::Canceled);
  EXPECT_EQ(input().getTouch(0).position, Vector2(12, 10));
  step();
  EXPECT_EQ(input().touchCount(), 0);
}

// A key that drives a named axis, and which way.
struct AxisKeyCase {
  KeyCode key;
  const char* axis;
  float direction;
};

void PrintTo(const AxisKeyCase& c, std::ostream* os) {
  *os << c.axis << " key " << int(c.key);
}

class AxisKeyTest : public InputTest, public ::testing::WithParamInterface<AxisKeyCase> {};

TEST_P(AxisKeyTest, KeysDriveTheAxisRawAtOnceAndSmoothedOverTime) {
  const AxisKeyCase& c = GetParam();
  script.pressKey(c.key);
  step();
  EXPECT_FLOAT_EQ(input().getAxisRaw(c.axis), c.direction);
  // One frame moves the smoothed axis by 3/60 = 0.05. Ten frames make 0.5; thirty would make 1.5,
  // which is held at 1.
  EXPECT_NEAR(input().getAxis(c.axis), c.direction * Input::kAxisSensitivity / 60.0f, 1e-5f);
  step(9);
  EXPECT_NEAR(input().getAxis(c.axis), c.direction * 0.5f, 1e-4f) << "ten frames at 3 per second";
  step(20);
  EXPECT_FLOAT_EQ(input().getAxis(c.axis), c.direction) << "never past full deflection";
  // Compares the text, because comparing two const char pointers would compare addresses. The
  // other axis must stay at zero, so a key that drove both would fail here.
  const char* other = std::string(c.axis) == "Horizontal" ? "Vertical" : "Horizontal";
  EXPECT_EQ(input().getAxisRaw(other), 0.0f);

  script.releaseKey(c.key);
  step();
  EXPECT_EQ(input().getAxisRaw(c.axis), 0.0f);
  // On release the raw value drops to zero at once, while the smoothed one falls by the gravity
  // rate each frame. The final check is exact: the fall has to stop at 0 and not swing past it.
  EXPECT_NEAR(input().getAxis(c.axis), c.direction * (1.0f - Input::kAxisGravity / 60.0f), 1e-5f);
  step(20);
  EXPECT_EQ(input().getAxis(c.axis), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(ArrowsAndWasd, AxisKeyTest,
                         ::testing::Values(AxisKeyCase{KeyCode::RightArrow, "Horizontal", 1.0f},
                                           AxisKeyCase{KeyCode::D, "Horizontal", 1.0f},
                                           AxisKeyCase{KeyCode::LeftArrow, "Horizontal", -1.0f},
                                           AxisKeyCase{KeyCode::A, "Horizontal", -1.0f},
                                           AxisKeyCase{KeyCode::UpArrow, "Vertical", 1.0f},
                                           AxisKeyCase{KeyCode::W, "Vertical", 1.0f},
                                           AxisKeyCase{KeyCode::DownArrow, "Vertical", -1.0f},
                                           AxisKeyCase{KeyCode::S, "Vertical", -1.0f}));

TEST_F(InputTest, ReversingAnAxisSnapsThroughZero) {
  script.pressKey(KeyCode::D);
  // 15 frames at 0.05 bring the axis to 0.75. The reversal restarts it from zero, so two frames
  // give -0.1; easing back from 0.75 it would still be positive.
  step(15);
  ASSERT_GT(input().getAxis("Horizontal"), 0.7f);
  script.releaseKey(KeyCode::D);
  script.pressKey(KeyCode::A);
  step(2);
  EXPECT_NEAR(input().getAxis("Horizontal"), -2.0f * Input::kAxisSensitivity / 60.0f, 1e-5f);
}

TEST_F(InputTest, OpposingKeysCancel) {
  script.pressKey(KeyCode::LeftArrow);
  script.pressKey(KeyCode::RightArrow);
  step(10);
  EXPECT_EQ(input().getAxisRaw("Horizontal"), 0.0f);
  EXPECT_EQ(input().getAxis("Horizontal"), 0.0f);
}

TEST_F(InputTest, TheStickDrivesTheAxesUnsmoothedPastItsDeadZoneAndUpIsPositive) {
  script.setGamepadAxis(GamepadAxis::LeftX, 0.15f);
  script.setGamepadAxis(GamepadAxis::LeftY, 1.0f);
  step();
  EXPECT_EQ(input().getAxis("Horizontal"), 0.0f) << "inside the dead zone";
  EXPECT_FLOAT_EQ(input().getAxis("Vertical"), 1.0f);
  // Halfway between the edge of the dead zone and full tilt. Rescaling maps the edge to 0 and full
  // tilt to 1, so this reads as 0.5 whatever the size of the zone. Without it the axis would jump
  // as the stick left the zone.
  script.setGamepadAxis(GamepadAxis::LeftX, -(Input::kStickDeadZone + 1.0f) / 2.0f);
  step();
  EXPECT_NEAR(input().getAxis("Horizontal"), -0.5f, 1e-5f) << "the rest of the travel is rescaled";
  EXPECT_NEAR(input().getAxisRaw("Horizontal"), -0.5f, 1e-5f);
}

TEST_F(InputTest, TheStrongerSourceOfAnAxisWins) {
  script.setGamepadAxis(GamepadAxis::LeftX, -0.6f);
  script.pressKey(KeyCode::D);
  // After one frame the key has moved the smoothed axis by just 0.05, so the stick outweighs it.
  // Raw, the key counts as a full 1 and beats the stick, so the two reads have opposite signs in
  // the same frame.
  step();
  EXPECT_LT(input().getAxis("Horizontal"), 0.0f) << "the barely smoothed key is weaker than the stick";
  EXPECT_EQ(input().getAxisRaw("Horizontal"), 1.0f) << "raw, the key is at full deflection";
}

TEST_F(InputTest, AScriptedAxisActsLikeAStickUntilCleared) {
  // 0.25 comes back unchanged, so a scripted value is neither smoothed nor rescaled for a dead
  // zone. It needs no repeating either: it holds over the next five frames until it is cleared.
  script.setAxis("Horizontal", 0.25f);
  script.setAxis("Vertical", -3.0f);
  step();
  EXPECT_FLOAT_EQ(input().getAxis("Horizontal"), 0.25f);
  EXPECT_FLOAT_EQ(input().getAxisRaw("Horizontal"), 0.25f);
  EXPECT_FLOAT_EQ(input().getAxis("Vertical"), -1.0f) << "clamped to full deflection";
  step(5);
  EXPECT_FLOAT_EQ(input().getAxis("Horizontal"), 0.25f);
  script.clearAxis("Horizontal");
  step();
  EXPECT_EQ(input().getAxis("Horizontal"), 0.0f);
}

// Something that holds a named button.
struct FireCase {
  std::string name;
  const char* button;
  std::function<void(ScriptedInput&)> press;
};

void PrintTo(const FireCase& c, std::ostream* os) {
  *os << c.name;
}

class FireTest : public InputTest, public ::testing::WithParamInterface<FireCase> {};

TEST_P(FireTest, EachBindingHoldsItsButtonOnly) {
  GetParam().press(script);
  step();
  // Checking the other button catches an input that is bound to both.
  const std::string other = std::string(GetParam().button) == "Fire1" ? "Fire2" : "Fire1";
  EXPECT_TRUE(input().getButtonDown(GetParam().button));
  EXPECT_TRUE(input().getButton(GetParam().button));
  EXPECT_FALSE(input().getButton(other));
}

INSTANTIATE_TEST_SUITE_P(
    Bindings, FireTest,
    ::testing::Values(
        FireCase{"LeftControl", "Fire1", [](ScriptedInput& s) { s.pressKey(KeyCode::LeftControl); }},
        FireCase{"RightControl", "Fire1", [](ScriptedInput& s) { s.pressKey(KeyCode::RightControl); }},
        FireCase{"LeftMouse", "Fire1",
                 [](ScriptedInput& s) {
                   s.pressMouse(MouseButton::Left, {1, 1});
                 }},
        FireCase{"PadA", "Fire1", [](ScriptedInput& s) { s.pressGamepadButton(GamepadButton::A); }},
        FireCase{"LeftAlt", "Fire2", [](ScriptedInput& s) { s.pressKey(KeyCode::LeftAlt); }},
        FireCase{"RightMouse", "Fire2",
                 [](ScriptedInput& s) {
                   s.pressMouse(MouseButton::Right, {1, 1});
                 }},
        FireCase{"PadB", "Fire2", [](ScriptedInput& s) { s.pressGamepadButton(GamepadButton::B); }}),
    [](const auto& c) { return c.param.name; });

TEST_F(InputTest, ANamedButtonHeldTwoWaysIsPressedOnceAndReleasedWhenBothLetGo) {
  script.pressKey(KeyCode::LeftControl);
  step();
  // A second binding joins a button that is already held, so there is no new down edge. The named
  // button is held while at least one binding is, and up appears when the last of them lets go,
  // here the pad.
  script.pressGamepadButton(GamepadButton::A);
  step();
  EXPECT_FALSE(input().getButtonDown("Fire1"));
  script.releaseKey(KeyCode::LeftControl);
  step();
  EXPECT_TRUE(input().getButton("Fire1"));
  EXPECT_FALSE(input().getButtonUp("Fire1"));
  script.releaseGamepadButton(GamepadButton::A);
  step();
  EXPECT_TRUE(input().getButtonUp("Fire1"));
}

TEST_F(InputTest, TypedTextLastsOneFrameWithBackspaceAndReturnAsCharacters) {
  // The text includes a character of two UTF-8 bytes, which must come through intact. Backspace
  // arrives as a key, yet its \b lands between the two typed pieces, so the order across both
  // kinds of event is kept.
  script.typeText("h\xC3\xA9");
  script.pressKey(KeyCode::Backspace);
  script.typeText("!");
  step();
  EXPECT_EQ(input().inputString(), "h\xC3\xA9\b!");
  script.releaseKey(KeyCode::Backspace);
  // These go straight to the event sink, where the second argument marks an auto-repeat. Each adds
  // a newline, while the Backspace release adds nothing.
  input().eventSink().keyDown(KeyCode::Return, false);
  input().eventSink().keyDown(KeyCode::Return, true);
  step();
  EXPECT_EQ(input().inputString(), "\n\n") << "auto-repeat types again";
  step();
  EXPECT_EQ(input().inputString(), "");
}

TEST_F(InputTest, AnyKeyCoversKeysMouseAndPad) {
  step();
  EXPECT_FALSE(input().anyKey());
  script.pressMouse(MouseButton::Middle, {0, 0});
  step();
  EXPECT_TRUE(input().anyKeyDown());
  EXPECT_TRUE(input().anyKey());
  step();
  EXPECT_FALSE(input().anyKeyDown());
  EXPECT_TRUE(input().anyKey());
  script.releaseMouse(MouseButton::Middle, {0, 0});
  script.pressGamepadButton(GamepadButton::Y);
  // The pad's down edge falls in the first of these two frames; the second shows the button held
  // with no new edge.
  step(2);
  EXPECT_TRUE(input().anyKey());
  EXPECT_FALSE(input().anyKeyDown());
}

TEST_F(InputTest, WheelAndWindowSizeArrive) {
  script.scrollMouse({0, 1});
  script.scrollMouse({0, 2});
  script.resizeWindow(1024, 768);
  step();
  EXPECT_EQ(input().mouseScrollDelta(), Vector2(0, 3));
  EXPECT_EQ(input().windowSize(), Vector2(1024, 768));
  step();
  EXPECT_EQ(input().mouseScrollDelta(), Vector2(0, 0));
}

TEST_F(InputTest, AnUnknownAxisOrButtonIsLoggedOnceAndReadsNothing) {
  engine::log::Capture log;
  step();
  // The axis name must stay misspelled: as "Horizontal" it would be known and log nothing. Three
  // failed reads give two lines, because the smoothed and raw reads of one name share a single
  // report.
  EXPECT_EQ(input().getAxis("Horizonal"), 0.0f);
  EXPECT_EQ(input().getAxisRaw("Horizonal"), 0.0f);
  EXPECT_FALSE(input().getButton("Fire9"));
  ASSERT_EQ(log.lines().size(), 2u);
  EXPECT_TRUE(log.contains(engine::log::Level::Error, "Input: no axis named \"Horizonal\""));
  EXPECT_TRUE(log.contains(engine::log::Level::Error, "Input: no button named \"Fire9\""));
}

}  // namespace
