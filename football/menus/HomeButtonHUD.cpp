#include "football/menus/HomeButtonHUD.h"

#include "engine/core/World.h"
#include "shell/SceneFlow.h"

namespace football {

void HomeButtonHUD::OnClick() {
  // The wait runs on game time: a paused game is set going first, or the menu would never load.
  engine::Time& time = gameObject().world().time();
  time.setPaused(false);
  time.setTimeScale(1.0f);
  startRoutine(goHome());
}

engine::Routine HomeButtonHUD::goHome() {
  co_await engine::seconds(kLoadDelay);
  shell::SceneFlow::load(shell::SceneFlow::kMainMenu);
}

}  // namespace football
