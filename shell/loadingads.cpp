/*
 * Runs a scene's opening cover on timers set in onStart: the advert at 0.9 s, then the cover off
 * and the sound object on, while onFrame fills the bar.
 */
#include "shell/loadingads.h"

#include "engine/core/World.h"
#include "engine/platform/PreferenceStore.h"
#include "shell/Adverts.h"
#include "shell/PreferenceKeys.h"

namespace shell {

void loadingads::onStart() {
  engine::Time& time = gameObject().world().time();
  time.setTargetFrameRate(kFrameRate);
  time.setTimeScale(1.0f);
  startedAt_ = time.time();
  engine::PreferenceStore::global().setInt(PreferenceKeys::ADSUNLOCK, 0);
  invoke([this] { showInter(); }, kAdvertDelay);
  // Nested timers: 2.8 s, then 0.3 s more, so the cover goes about 3.1 s after the start.
  invoke(
      [this] {
        invoke(
            [this] {
              gameObject().setActive(false);
              if (sound) sound->setActive(true);
            },
            kUncoverDelay);
      },
      kCoverSeconds);
}

void loadingads::onFrame() {
  if (engine::Image* bar = progress.get()) {
    const double shown = gameObject().world().time().time() - startedAt_;
    // Divides by the same 3.1 s, so 1.55 s shows half a bar.
    bar->setFillAmount(static_cast<float>(shown / (kCoverSeconds + kUncoverDelay)));
  }
}

void loadingads::showInter() {
  Adverts::interstitial("loadingads");
}

}  // namespace shell
