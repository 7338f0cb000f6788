#include "football/menus/MatchPauseButton.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "football/match/CoreGame.h"

namespace football {

void MatchPauseButton::onStart() {
  if (!coreGame) coreGame = gameObject().world().findObjectOfType<CoreGame>();
}

void MatchPauseButton::OnClick() {
  shell::PauseScript* script = pauseScript.get();
  if (!script || script->paused) return;
  script->pause();
  pausedAtLastLook_ = true;
}

void MatchPauseButton::onFrame() {
  if (const CoreGame* director = coreGame.get(); director && director->end) {
    gameObject().setActive(false);
    return;
  }
  const shell::PauseScript* script = pauseScript.get();
  if (!script) return;
  const bool pausedBefore = pausedAtLastLook_;
  pausedAtLastLook_ = script->paused;
  if (pausedBefore || script->paused || !engine::Input::exists()) return;
  const engine::Input& input = engine::Input::current();
  const bool pressed =
      std::any_of(keys.begin(), keys.end(),
                  [&input](engine::KeyCode key) { return input.getKeyDown(key); }) ||
      std::any_of(padButtons.begin(), padButtons.end(),
                  [&input](engine::GamepadButton button) { return input.getGamepadButtonDown(button); });
  if (pressed) OnClick();
}

}  // namespace football
