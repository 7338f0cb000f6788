/*
 * Shifts the keeper figure's x in physics steps while y and z stay as they were; without a target
 * he stands still. The static calls act on a figure from outside: one passes the jump to its
 * GoalKeeper, the other destroys this component.
 */
#include "penalty/MyKeeperJump.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "penalty/GoalKeeper.h"

namespace penalty {

void MyKeeperJump::jump(engine::GameObject* keeper) {
  if (!keeper) return;
  if (auto* goalKeeper = keeper->getComponent<GoalKeeper>()) goalKeeper->CalculateJump();
}

void MyKeeperJump::stop(engine::GameObject* keeper) {
  if (!keeper) return;
  if (auto* slide = keeper->getComponent<MyKeeperJump>()) keeper->world().destroy(*slide);
}

void MyKeeperJump::onFixedStep() {
  const engine::Transform* aim = target.get();
  if (!aim) return;
  oldPos = transform().position();
  // With the marker at x = 2 the goal is 2.4, so from 0 the first step at rate 0.1 reaches 0.24.
  const float x = engine::mathf::lerp(oldPos.x, kOvershoot * aim->position().x, rate);
  transform().setPosition(engine::Vector3(x, oldPos.y, oldPos.z));
  t = engine::Vector3::distance(transform().position(), aim->position());
}

}  // namespace penalty
