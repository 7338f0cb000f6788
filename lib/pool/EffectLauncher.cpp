/*
 * Copies the effect at the launcher's position plus the offset, and does nothing without an
 * effect.
 */
#include "lib/pool/EffectLauncher.h"

#include "engine/core/Transform.h"
#include "lib/pool/Pooler.h"

namespace lib {

void EffectLauncher::Launch() {
  if (!effect) return;
  engine::GameObject& copy = Pooler::Instantiate(*effect, transform().position() + offset);
  copy.setActive(true);
}

}  // namespace lib
