/*
 * Swaps two panels when the tagged figure enters: one is shown, the other hidden, and either may
 * be unset.
 */
#include "football/players/playercomeeee.h"

#include "engine/physics/Collider.h"

namespace football {

void playercomeeee::onTriggerEnter(engine::Collider& other) {
  entered(other.gameObject());
}

void playercomeeee::entered(engine::GameObject& other) {
  if (!other.compareTag(kTagPlayerCome)) return;
  if (panelopen) panelopen->setActive(true);
  if (panelopen2) panelopen2->setActive(false);
}

}  // namespace football
