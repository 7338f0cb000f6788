/*
 * Toggles the world's clock between paused and running and swaps the button's picture to match; a
 * missing image does not stop the toggle.
 */
#include "football/menus/PauseResumeHUD.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace football {

void PauseResumeHUD::onStart() {
  sprite = getComponent<engine::Image>();
}

void PauseResumeHUD::OnClick() {
  engine::Time& time = gameObject().world().time();
  engine::Image* image = sprite.get();
  if (bPaused) {
    if (image) image->setSprite(pauseSprite);
    time.setPaused(false);
    // Resuming sets normal speed, whatever the scale was before the pause.
    time.setTimeScale(1.0f);
    bPaused = false;
  } else {
    time.setPaused(true);
    if (image) image->setSprite(continueSprite);
    bPaused = true;
  }
}

}  // namespace football
