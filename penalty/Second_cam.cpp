/*
 * Does the handover once on enable, then holds two things in place each frame: the physics ball
 * stays non-kinematic and the aim line stays hidden. Each reference is checked first, so an unset
 * one just skips its step.
 */
#include "penalty/Second_cam.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "penalty/GoalKeeperRootMotion.h"
#include "penalty/MyKeeperJump.h"

namespace penalty {

namespace {

engine::Rigidbody* bodyOf(const engine::Ref<engine::GameObject>& object) {
  engine::GameObject* o = object.get();
  return o ? o->getComponent<engine::Rigidbody>() : nullptr;
}

}  // namespace

void Second_cam::onEnable() {
  engine::World& world = gameObject().world();
  if (engine::GameObject* button = pause.get()) button->setActive(true);
  if (engine::GameObject* figure = keeper.get()) {
    if (auto* motion = figure->getComponent<GoalKeeperRootMotion>()) motion->_shouldMove = true;
    // Without a controller to give, the animator keeps the one it has.
    if (auto* animator = figure->getComponent<engine::Animator>(); animator && anim)
      animator->setController(anim);
    // A slide left on the figure would go on setting his x at each physics step, against his own
    // animation.
    if (auto* slide = figure->getComponent<MyKeeperJump>()) world.destroy(*slide);
  }
  if (engine::Rigidbody* body = bodyOf(Realbal)) body->setConstraints(engine::RigidbodyConstraints::None);
  // The flag is static, so loading a scene does not clear it.
  Secondcam = true;
  if (engine::GameObject* kicker = KIckplayer.get()) kicker->setActive(true);
  if (engine::GameObject* kicker = Userplayer.get()) kicker->setActive(false);
  if (engine::GameObject* camera = Maincam.get()) world.destroy(*camera);
}

void Second_cam::onFrame() {
  if (engine::Rigidbody* body = bodyOf(Realbal)) body->setKinematic(false);
  if (engine::GameObject* aim = line.get()) aim->setActive(false);
}

}  // namespace penalty
