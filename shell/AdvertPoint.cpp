/*
 * Asks for the advert its rule names when the component starts.
 */
#include "shell/AdvertPoint.h"

#include "engine/render/Screen.h"
#include "shell/Adverts.h"

namespace shell {

void AdvertPoint::onStart() {
  if (rule_.keepsScreenAwake) engine::Screen::setNeverSleep(true);
  // The guard comes after the screen setting, so a rule that keeps the screen awake does so even
  // with adverts switched off.
  if (rule_.guarded && Adverts::switchedOff()) return;
  switch (rule_.advert) {
    case Advert::Banner:
      Adverts::banner(caller_);
      break;
    case Advert::Interstitial:
      Adverts::interstitial(caller_);
      break;
    case Advert::InterstitialTwice:
      Adverts::interstitial(caller_);
      invoke([caller = caller_] { Adverts::interstitial(caller); }, kSecondInterstitialDelay);
      break;
  }
}

}  // namespace shell
