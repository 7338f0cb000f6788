/*
 * Taps the middle of the screen once a full-screen advert has been up long enough, with the finger
 * down in one frame and up in the next.
 */
#include "shell/AdvertCloser.h"

#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/AdvertNetwork.h"
#include "engine/render/Screen.h"
#include "shell/AdsManager.h"

namespace shell {

void AdvertCloser::onFrame() {
  const engine::Vector2 middle(static_cast<float>(engine::Screen::width()) / 2.0f,
                               static_cast<float>(engine::Screen::height()) / 2.0f);
  engine::ScriptedInput script;
  // The lift comes before the checks, since the tap may already have closed the advert.
  if (fingerDown_) {
    script.touchUp(kFinger, middle);
    fingerDown_ = false;
  }
  const double now = gameObject().world().time().realTimeSinceStartup();
  if (!shell::AdsManager::network().interstitialShowing()) {
    shownSince_ = -1.0;
    return;
  }
  if (shownSince_ < 0.0) shownSince_ = now;
  if (now - shownSince_ < secondsShown) return;
  script.touchDown(kFinger, middle);
  fingerDown_ = true;
  shownSince_ = -1.0;
}

}  // namespace shell
