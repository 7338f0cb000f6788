/*
 * Plays scripted touches through the shared gesture detector and checks which event each one
 * raises, with every case running in a fresh world.
 */
#include "penalty/EventTouch.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/input/ScriptedInput.h"
#include "tests/support/TestWorld.h"

namespace penalty_test {
namespace {

using engine::Vector2;
using penalty::EventTouch;

TEST(EventTouchTest, TellsTapsAndFastSwipesApart) {
  struct Case {
    Vector2 move;  // per frame, for three frames
    const char* gesture;
  };
  // A swipe goes by its larger axis: (30, 2) adds up to 90 across and 6 up, and counts as right.
  // The last case drifts 1.5 units in all, too far for a tap and too little for a swipe.
  const Case cases[] = {{{0, 0}, "tap"},    {{0, 30}, "up"},    {{0, -30}, "down"},
                        {{30, 2}, "right"}, {{-30, 2}, "left"}, {{0, 0.5f}, "none"}};
  for (const Case& c : cases) {
    testing_support::TestWorld test;
    engine::ScriptedInput script;
    EventTouch& touch = EventTouch::share();
    EXPECT_EQ(&EventTouch::share(), &touch);
    // Keeps the last event raised, and stays "none" if the touch raises none.
    std::string seen = "none";
    touch.eventTap.subscribe([&seen](EventTouch&) { seen = "tap"; });
    touch.eventSwipeUp.subscribe([&seen](EventTouch&) { seen = "up"; });
    touch.eventSwipeDown.subscribe([&seen](EventTouch&) { seen = "down"; });
    touch.eventSwipeLeft.subscribe([&seen](EventTouch&) { seen = "left"; });
    touch.eventSwipeRight.subscribe([&seen](EventTouch&) { seen = "right"; });
    Vector2 at{400, 300};
    script.touchDown(0, at);
    // The press gets a frame of its own, so that the moves after it are seen as movement of a
    // touch already down.
    test.step();
    for (int i = 0; i < 3; ++i) {
      at = at + c.move;
      script.touchMove(0, at);
      test.step();
    }
    script.touchUp(0, at);
    test.step();
    EXPECT_EQ(seen, c.gesture) << c.move.x << ", " << c.move.y;
  }
}

}  // namespace
}  // namespace penalty_test
