/*
 * Starts the delayed removal, on enabling only if asked to and the delay is positive.
 */
#include "lib/pool/VFX.h"

namespace lib {

void VFX::onEnable() {
  if (beginCountdownWhenEnabled && destroyAfterTime > 0.0f)
    PoolMaster::Destroy(&gameObject(), destroyAfterTime);
}

void VFX::ParentSuiciding() {
  // Detached first, so the parent's deactivation does not reach the effect and cancel its
  // countdown.
  transform().setParent(nullptr);
  PoolMaster::Destroy(&gameObject(), destroyAfterTime);
}

}  // namespace lib
