#include "lib/pool/VFX.h"

#include "engine/core/World.h"

namespace lib {

void VFX::onEnable() {
  if (beginCountdownWhenEnabled && destroyAfterTime > 0.0f)
    gameObject().world().destroy(gameObject(), destroyAfterTime);
}

void VFX::ParentSuiciding() {
  transform().setParent(nullptr);
  gameObject().world().destroy(gameObject(), destroyAfterTime);
}

}  // namespace lib
