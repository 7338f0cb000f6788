/*
 * Checks a single control: raw value, one-frame edges, smoothing over time and key lists.
 * ScriptedInput feeds keys and axes into the runtime of the TestWorld, and test.step() advances a
 * frame so the control can see them. Hence the usual order is press or release, step, then query.
 * Several answers depend on earlier frames, so each test makes its own control.
 */
#include <gtest/gtest.h>

#include "engine/input/ScriptedInput.h"
#include "lib/input/Control.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::KeyCode;
using lib::AxisType;
using lib::Control;

// script takes the input of test's runtime when it is constructed, so test must be declared first;
// it is also destroyed last.
class ControlTest : public ::testing::Test {
 protected:
  // Two keys push right and one pushes left. Acceleration, gravity and dead zone keep their
  // defaults, on which the smoothing numbers rely.
  static Control arrows() {
    Control c;
    c.name = "Move";
    c.positiveKeys = {KeyCode::RightArrow, KeyCode::D};
    c.negativeKeys = {KeyCode::LeftArrow};
    // Vertical, as D and the left arrow do not move it.
    c.axes = {"Vertical"};
    return c;
  }
  testing_support::TestWorld test;
  engine::ScriptedInput script{test.runtime().input()};
};

TEST_F(ControlTest, RawValueAndKeysFollowTypeInversionAndDisabledDirection) {
  // An axis of 0 means that no axis is scripted. setUp is a plain function pointer, so the lambdas
  // in the table cannot capture anything.
  struct Case {
    const char* name;
    std::vector<KeyCode> held;
    float axis;
    void (*setUp)(Control&);
    float raw;
    bool key;
  };
  // When both directions are held the negative one wins, giving -1. An axis at 0.3 beats the key's
  // 1 unless the type is Keys. Disabling a direction silences that side alone: with -1 off, D
  // still gives 1 and the left arrow gives 0.
  const Case cases[] = {
      {"positive and negative together",
       {KeyCode::D, KeyCode::LeftArrow},
       0.0f,
       [](Control&) {},
       -1.0f,
       true},
      {"an axis wins over the keys", {KeyCode::D}, 0.3f, [](Control&) {}, 0.3f, true},
      {"keys only", {KeyCode::D}, 0.3f, [](Control& c) { c.type = AxisType::Keys; }, 1.0f, true},
      {"inverted", {KeyCode::D}, 0.0f, [](Control& c) { c.inverted = true; }, -1.0f, true},
      {"positive direction off", {KeyCode::D}, 0.0f, [](Control& c) { c.DisableDirection(1); }, 0.0f, false},
      {"negative direction off, pushing right",
       {KeyCode::D},
       0.0f,
       [](Control& c) { c.DisableDirection(-1); },
       1.0f,
       true},
      {"negative direction off, pushing left",
       {KeyCode::LeftArrow},
       0.0f,
       [](Control& c) { c.DisableDirection(-1); },
       0.0f,
       false},
      {"inactive", {KeyCode::D}, 0.5f, [](Control& c) { c.SetActive(false); }, 0.0f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh control for each case, so one case's inversion or disabled direction cannot reach
    // the next.
    Control control = arrows();
    c.setUp(control);
    for (KeyCode key : c.held) script.pressKey(key);
    if (c.axis != 0.0f) script.setAxis("Vertical", c.axis);
    test.step();
    EXPECT_FLOAT_EQ(control.GetAxisRaw(), c.raw);
    EXPECT_EQ(control.GetKey(), c.key);
    // Keys and axis live in the shared script, not in the control; they are let go and a frame is
    // stepped so the next case starts at rest.
    for (KeyCode key : c.held) script.releaseKey(key);
    script.clearAxis("Vertical");
    test.step();
  }
}

TEST_F(ControlTest, APushGivesOneEdgeSeenByEveryCallerOfItsFrame) {
  Control control = arrows();
  script.pressKey(KeyCode::LeftArrow);
  test.step();
  EXPECT_EQ(control.GetAxisEdge(), -1.0f);
  // Asking must not use up the edge, or the second caller in a frame would miss the push.
  EXPECT_EQ(control.GetAxisEdge(), -1.0f) << "a second caller in the same frame";
  for (int frame = 0; frame < 5; ++frame) {
    test.step();
    EXPECT_EQ(control.GetAxisEdge(), 0.0f) << "held, frame " << frame;
  }
  script.releaseKey(KeyCode::LeftArrow);
  test.step();
  EXPECT_EQ(control.GetAxisEdge(), 0.0f);
  // The axis has been at rest for a frame, so a push to the other side counts as new.
  script.pressKey(KeyCode::D);
  test.step();
  EXPECT_EQ(control.GetAxisEdge(), 1.0f) << "fires again once the axis was at rest";
}

TEST_F(ControlTest, SmoothingRisesAndFallsAtItsRatesInRealTimeEvenWhenPaused) {
  // With game time stopped, any movement of the value must come from real time.
  test.time().setTimeScale(0.0f);
  test.setFrameSeconds(0.05);
  Control control = arrows();
  test.step();
  // Asked once at rest before the key goes down, so the rise is measured from a known frame and
  // from 0.
  control.GetAxis();
  script.pressKey(KeyCode::D);
  std::vector<float> rising;
  for (int frame = 0; frame < 6; ++frame) {
    test.step();
    rising.push_back(control.GetAxis());
  }
  // A frame adds 4 * 0.05 = 0.2, so the first gives 0.2, the fourth 0.8 and the fifth 1.
  EXPECT_NEAR(rising[0], 0.2f, 1e-4f);
  EXPECT_NEAR(rising[3], 0.8f, 1e-4f);
  EXPECT_FLOAT_EQ(rising[4], 1.0f) << "acceleration 4 reaches 1 after 0.25 s";
  EXPECT_FLOAT_EQ(rising[5], 1.0f) << "no overshoot";

  script.releaseKey(KeyCode::D);
  // Five frames pass without a query, and the next one must make up for all of them: 1 - 2 * 0.25
  // = 0.5.
  test.step(5);
  EXPECT_NEAR(control.GetAxis(), 0.5f, 1e-4f) << "only asked once: the whole 0.25 s at gravity 2";
  test.step(5);
  EXPECT_FLOAT_EQ(control.GetAxis(), 0.0f) << "gravity 2 falls back to 0 within 0.5 s";

  // The value climbs to 0.2 as before, but anything that small is now reported as 0.
  control.deadZone = 0.3f;
  script.pressKey(KeyCode::D);
  test.step();
  EXPECT_FLOAT_EQ(control.GetAxis(), 0.0f) << "0.2 lies in the dead zone";
}

TEST_F(ControlTest, KeyListsNameThePositionsOfThePositiveKeys) {
  Control control = arrows();
  control.positiveKeys = {KeyCode::A, KeyCode::B, KeyCode::C};
  script.pressKey(KeyCode::C);
  script.pressKey(KeyCode::A);
  test.step();
  // The numbers are positions in positiveKeys, in list order; C was pressed first and still comes
  // second.
  EXPECT_EQ(control.WhichKeys(), (std::vector<int>{0, 2}));
  EXPECT_EQ(control.WhichKeysDown(), (std::vector<int>{0, 2}));
  EXPECT_TRUE(control.GetKeyDown());
  // B is not held, so the full set is not down.
  EXPECT_FALSE(control.AllKeys());
  script.releaseKey(KeyCode::C);
  test.step();
  // A is still held, so only C's position appears among the released keys.
  EXPECT_EQ(control.WhichKeysUp(), (std::vector<int>{2}));
  EXPECT_TRUE(control.GetKeyUp());
  EXPECT_TRUE(control.WhichKeysDown().empty());

  struct Case {
    const char* name;
    bool active;
    int disabledDirection;
    bool allKeys;
  };
  // With no keys to check, "all are held" is true, so the answer depends on the state alone:
  // inactive or positive direction off gives false, while turning off the negative side does not
  // matter to positive keys.
  for (const Case& c : {Case{"plain", true, 0, true}, Case{"inactive", false, 0, false},
                        Case{"positive off", true, 1, false}, Case{"negative off", true, -1, true}}) {
    Control empty;
    // The fields are written directly, bypassing SetActive and DisableDirection.
    empty.active = c.active;
    empty.disabledDirection = c.disabledDirection;
    EXPECT_EQ(empty.AllKeys(), c.allKeys) << "no positive keys, " << c.name;
  }
}

}  // namespace
