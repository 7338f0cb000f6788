/*
 * Switches an effect object on when the ball enters, then off again by a delayed call.
 */
#include "penalty/net_Effect.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "penalty/Tags.h"

namespace penalty {

void net_Effect::onTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().compareTag(kTagBall)) return;
  engine::GameObject* effect = myCapsule.get();
  if (!effect) return;
  effect->setActive(true);
  engine::Ref<engine::GameObject> shown = effect;
  invoke(
      [shown] {
        // Read again after the delay, since the object may be gone by then.
        if (engine::GameObject* e = shown.get()) e->setActive(false);
      },
      kShowSeconds);
}

}  // namespace penalty
