#include "engine/animation/AnimationSystem.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/World.h"

namespace engine {

void AnimationSystem::update(World& world) {
  const float delta = world.time().deltaTime();
  world.forEachRunningBehaviour([delta](Behaviour& behaviour) {
    if (auto* player = dynamic_cast<ClipPlayer*>(&behaviour)) {
      player->advance(delta);
    } else if (auto* animator = dynamic_cast<Animator*>(&behaviour)) {
      animator->update(delta);
    }
  });
}

}  // namespace engine
