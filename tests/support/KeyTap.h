#pragma once

#include "engine/input/KeyCode.h"
#include "engine/input/ScriptedInput.h"
#include "tests/support/TestWorld.h"

namespace testing_support {

// Presses and lets go of a key, a frame each, the way a player's tap reaches the game.
inline void tapKey(TestWorld& test, engine::ScriptedInput& script, engine::KeyCode key) {
  script.pressKey(key);
  test.step();
  script.releaseKey(key);
  test.step();
}

}  // namespace testing_support
