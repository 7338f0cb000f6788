/*
 * Resets the time scale when created, then asks AdsManager to prepare.
 */
#include "shell/adInitialize.h"

#include "engine/core/World.h"
#include "shell/AdsManager.h"

namespace shell {

void adInitialize::onCreate() {
  gameObject().world().time().setTimeScale(1.0f);
  AdsManager::prepareOnce();
}

}  // namespace shell
