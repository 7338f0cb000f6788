/*
 * Passes advert requests to the AdsManager instance, and drops them when there is none. Neither
 * request reads the stored switch here; a caller asks switchedOff() separately.
 */
#include "shell/Adverts.h"

#include "engine/platform/PreferenceStore.h"
#include "shell/AdsManager.h"
#include "shell/PreferenceKeys.h"

namespace shell {

bool Adverts::switchedOff() {
  return engine::PreferenceStore::global().getInt(PreferenceKeys::ADSUNLOCK) != 0;
}

void Adverts::interstitial(std::string_view caller) {
  if (AdsManager* ads = AdsManager::Instance()) ads->ShowInterstitail(caller);
}

void Adverts::banner(std::string_view caller) {
  if (AdsManager* ads = AdsManager::Instance()) ads->showBanner(caller);
}

}  // namespace shell
