/*
 * Keeps the latest level entry it is sent and, on each animator move, shifts the keeper in x at
 * that level's speed; until a level arrives it moves nothing.
 */
#include "penalty/GoalKeeperRootMotion.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "penalty/GoalKeeperLevel.h"

namespace penalty {

void GoalKeeperRootMotion::onCreate() {
  share = this;
  levelToken_ = GoalKeeperLevel::EventChangeLevel.subscribe(
      *this, [this](const LevelGK& level, int) { _levelGK = level; });
}

void GoalKeeperRootMotion::onDestroy() {
  GoalKeeperLevel::EventChangeLevel.unsubscribe(levelToken_);
  if (share.get() == this) share.reset();
}

void GoalKeeperRootMotion::onAnimatorMove() {
  const engine::Animator* animator = getComponent<engine::Animator>();
  if (!animator || !animator->controller() || !_levelGK || !_shouldMove) return;
  const float dt = gameObject().world().time().deltaTime();
  engine::Vector3 p = transform().position();
  // The minus sign makes negative values go toward +x: with _moveSpeed 3, a "move" of -2 gives 3 *
  // 0.4 * 2 = 2.4 units a second.
  p.x += _levelGK->_moveSpeed * baseSpeed * dt * -static_cast<float>(animator->getInteger("move"));
  transform().setPosition(p);
}

}  // namespace penalty
