/*
 * Moves the ball by interpolating from where it is now, so the approach slows as it nears: at rate
 * 0.1 a gap of 10 becomes 9, then 8.1. The trigger ignores colliders without the ball tag.
 */
#include "penalty/KeeperHelper.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "penalty/MyKeeperJump.h"
#include "penalty/Tags.h"

namespace penalty {

void KeeperHelper::onFrame() {
  engine::GameObject* moved = ball.get();
  const engine::Transform* aim = target.get();
  if (!moved || !aim) return;
  oldPos = moved->transform().position();
  moved->transform().setPosition(engine::Vector3::lerp(oldPos, aim->position(), rate));
}

void KeeperHelper::onTriggerEnter(engine::Collider& other) {
  if (other.gameObject().compareTag(kTagBall)) MyKeeperJump::stop(keeper.get());
}

}  // namespace penalty
