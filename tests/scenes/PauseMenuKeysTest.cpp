#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/ScriptedInput.h"
#include "shell/PauseScript.h"
#include "tests/scenes/MatchRun.h"

namespace scenes_test {
namespace {

// The pause menu from the keyboard, before the kick-off (when the match stands all but still) and
// after: P pauses, the menu comes up, Escape resumes, and nothing pauses again behind the player's back.
TEST(PauseMenuKeys, PPausesEscapeResumesOnceBeforeAndAfterTheKickOff) {
  MatchRun run(false);
  engine::ScriptedInput script(run.test.runtime().input());
  const auto tap = [&](engine::KeyCode key) {
    script.pressKey(key);
    run.test.step();
    script.releaseKey(key);
    run.test.step();
  };
  auto& pause = *run.test.world().findObjectOfType<shell::PauseScript>();
  for (const bool kickedOff : {false, true}) {
    SCOPED_TRACE(kickedOff ? "after the kick-off" : "before the kick-off");
    if (kickedOff) run.startOpenPlay();
    tap(engine::KeyCode::P);
    run.test.stepRealSeconds(2.2);
    ASSERT_TRUE(pause.pausemenu->activeSelf()) << "the menu came up";
    tap(engine::KeyCode::Escape);
    EXPECT_FALSE(pause.paused);
    run.test.stepRealSeconds(2.5);
    EXPECT_FALSE(pause.paused) << "one press resumed and did not pause again";
    EXPECT_FALSE(pause.pausemenu->activeSelf());
  }
}

}  // namespace
}  // namespace scenes_test
