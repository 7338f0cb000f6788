/*
 * Advances all running clip players before the first animator, giving both the same frame delta,
 * which is read once up front.
 */
#include "engine/animation/AnimationSystem.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/World.h"

namespace engine {

void AnimationSystem::update(World& world) {
  const float delta = world.time().deltaTime();
  world.forEachRunning<ClipPlayer>([delta](ClipPlayer& player) { player.advance(delta); });
  world.forEachRunning<Animator>([delta](Animator& animator) { animator.update(delta); });
}

}  // namespace engine
