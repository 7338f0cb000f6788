/*
 * Drives the cricket scene by scripted keys and mouse up to the wait for a tap, then checks which
 * presses end that wait. The scene runs without autoplay, so the test's own input makes the
 * choices. Two helpers turn a key or a point into a press and a release on separate frames, and a
 * third finds a control's centre on the screen. The steps build on each other: the director must
 * still be waiting after the pause and the speed buttons for the last click to prove anything.
 */
#include <gtest/gtest.h>

#include "cricket/match/GameManager1.h"
#include "engine/core/GameObject.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "shell/PauseScript.h"
#include "tests/scenes/CricketRun.h"

namespace scenes_test {
namespace {

using testing_support::CricketRun;

// The batting card waits for a tap before each ball. Pausing there, working the pause menu, resuming and
// the speed buttons are presses of their own: the card still waits, and the next tap beside the
// controls answers it.
TEST(CricketPauseTest, PressesThatPauseResumeOrChangeTheSpeedDoNotFaceTheNextBall) {
  CricketRun run(11, false, testing_support::CricketWindow{}, false);
  engine::ScriptedInput script(run.test.runtime().input());
  auto press = [&](engine::KeyCode key) {
    script.pressKey(key);
    run.test.step();
    script.releaseKey(key);
    run.test.step();
  };
  auto click = [&](engine::Vector2 at) {
    script.pressMouse(engine::MouseButton::Left, at);
    run.test.step();
    script.releaseMouse(engine::MouseButton::Left, at);
    run.test.step();
  };
  auto centreOf = [&](const char* name) {
    engine::GameObject* control = run.test.world().find(name);
    EXPECT_NE(control, nullptr) << name;
    return control->getComponent<engine::RectTransform>()->screenRect().center();
  };
  // The first Return leaves the team choice for the match choice, and the second starts the match
  // from there.
  run.test.step(3);
  press(engine::KeyCode::Return);
  press(engine::KeyCode::Return);
  cricket::GameManager1* director = run.director();
  auto* pause = run.test.world().findObjectOfType<shell::PauseScript>();
  ASSERT_NE(director, nullptr);
  ASSERT_NE(pause, nullptr);
  ASSERT_TRUE(run.playUntil([&] { return director->waitingForTap(); }, 10.0)) << "the batting card";

  press(engine::KeyCode::Escape);
  EXPECT_TRUE(pause->paused);
  EXPECT_TRUE(director->waitingForTap()) << "the pause key";
  ASSERT_TRUE(run.playUntil([&] { return pause->pausemenu->activeInHierarchy(); }, 5.0));
  // Down and then up brings the selection back to where it began, so Return lands on the entry
  // that resumes.
  press(engine::KeyCode::DownArrow);
  press(engine::KeyCode::UpArrow);
  press(engine::KeyCode::Return);
  EXPECT_FALSE(pause->paused) << "resumed";
  // A few more frames give a press that leaked through to the card time to show.
  run.test.step(3);
  EXPECT_TRUE(director->waitingForTap()) << "the pause menu's keys";

  click(centreOf("Faster"));
  click(centreOf("Normal speed"));
  EXPECT_TRUE(director->waitingForTap()) << "the speed buttons";

  // The middle of the default 1280 by 720 window, (640, 360).
  click({float(engine::Screen::width()) * 0.5f, float(engine::Screen::height()) * 0.5f});
  EXPECT_FALSE(director->waitingForTap()) << "a click on the card faces the ball";
}

}  // namespace
}  // namespace scenes_test
