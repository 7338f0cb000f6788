/*
 * Plays a script of menu steps, at most one per frame, each after its own wait. Adverts suspend
 * the script and are dismissed after a set time on screen. In both timers a negative time means
 * not started.
 */
#include "shell/MenuAutoplay.h"

#include "engine/core/World.h"
#include "engine/platform/AdvertNetwork.h"
#include "shell/AdsManager.h"

namespace shell {

void MenuAutoplay::onFrame() {
  const double now = gameObject().world().time().realTimeSinceStartup();
  engine::AdvertNetwork& adverts = AdsManager::network();
  if (adverts.interstitialShowing() || adverts.videoShowing()) {
    if (advertSince_ < 0.0) advertSince_ = now;
    if (now - advertSince_ >= kAdvertLook) adverts.dismiss();
    // Dropping the running wait makes the current step wait its full time again after the advert.
    readyAt_ = -1.0;
    return;
  }
  advertSince_ = -1.0;
  if (next_ >= script.size()) return;
  const Step& step = script[next_];
  if (readyAt_ < 0.0) readyAt_ = now + step.wait;
  if (now < readyAt_) return;
  // A control still out of reach (under a loading cover, say) is waited for.
  engine::Selectable* control = step.control.get();
  bool reachable = control && engine::KeyboardNavigator::canReach(*control);
  if (engine::Selectable* other = step.otherwise.get(); control && !reachable && other) {
    reachable = engine::KeyboardNavigator::canReach(*other);
    if (reachable) control = other;
  }
  // Only a step that has a control is held back here; one without a control goes on to run its act
  // alone.
  if (control && !reachable) return;
  // The step counts as done before act or the press runs, so it is not repeated.
  ++next_;
  readyAt_ = -1.0;
  if (step.act) step.act();
  if (!reachable) return;
  if (engine::KeyboardNavigator* keys = navigator.get()) keys->focus(*control);
  engine::KeyboardNavigator::press(*control);
}

}  // namespace shell
