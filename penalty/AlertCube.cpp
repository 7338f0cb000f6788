/*
 * Turns the ball's entry into a trigger box into an order for the keeper. The name of the box's
 * own object chooses the order: one name sets the animation flag at once and jumps 0.2 seconds
 * later, the other stops him.
 */
#include "penalty/AlertCube.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "penalty/MyKeeperJump.h"
#include "penalty/Tags.h"

namespace penalty {

void AlertCube::Dojump() {
  MyKeeperJump::jump(playerkeeper.get());
}

void AlertCube::onTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().compareTag(kTagBall)) return;
  engine::GameObject* keeper = playerkeeper.get();
  if (gameObject().name() == kAlertName) {
    if (auto* animator = keeper ? keeper->getComponent<engine::Animator>() : nullptr)
      animator->setBool("newJump", true);
    invoke([this] { Dojump(); }, kJumpDelay);
  } else if (gameObject().name() == kNormalName) {
    MyKeeperJump::stop(keeper);
  }
}

}  // namespace penalty
