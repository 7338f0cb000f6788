#include "football/menus/MatchPauseButton.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "football/match/CoreGame.h"
#include "football/players/Pass.h"

namespace football {

void MatchPauseButton::onStart() {
  if (!coreGame) coreGame = gameObject().world().findObjectOfType<CoreGame>();
}

void MatchPauseButton::OnClick() {
  shell::PauseScript* script = pauseScript.get();
  if (!script || script->paused) return;
  script->pause();
  // Before the kick-off the match stands all but still, and the menu's delay is counted in game time:
  // the menu comes up at once instead.
  if (!Pass::firstpass) script->Showpanels();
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
  if (std::any_of(keys.begin(), keys.end(),
                  [&input](engine::KeyCode key) { return input.getKeyDown(key); })) {
    OnClick();
  }
}

}  // namespace football
