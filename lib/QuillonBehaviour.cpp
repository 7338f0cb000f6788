#include "lib/QuillonBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/RectTransform.h"
#include "lib/pool/VFX.h"

namespace lib {

void QuillonBehaviour::onCreate() {
  tx = &transform();
  rb = getComponent<engine::Rigidbody>();
  rt = getComponent<engine::RectTransform>();
}

void QuillonBehaviour::onDisable() {
  // Only the effects still running are handed over; ParentSuiciding may move them out of the hierarchy.
  for (VFX* effect : gameObject().getComponentsInChildren<VFX>()) {
    if (effect->isActiveAndEnabled()) effect->ParentSuiciding();
  }
}

}  // namespace lib
