/*
 * Changes the football's owner when a suitably tagged object enters the trigger.
 */
#include "penalty/mypas.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "football/players/Ball.h"

namespace penalty {

void mypas::onTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().compareTag(kHumanTeam)) return;
  engine::GameObject* football = ball.get();
  auto* possession = football ? football->getComponent<football::Ball>() : nullptr;
  if (!possession) return;
  const engine::GameObject* owner = possession->owner.get();
  // A football without an owner stays that way, and an owner with the human team's tag keeps it.
  if (owner && !owner->compareTag(kHumanTeam)) possession->owner = &other.gameObject();
}

}  // namespace penalty
