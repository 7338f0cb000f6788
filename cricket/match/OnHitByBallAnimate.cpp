#include "cricket/match/OnHitByBallAnimate.h"

#include "engine/core/GameObject.h"
#include "lib/sprites/AnimatedSprite.h"

namespace cricket {

void OnHitByBallAnimate::onContactEnter(const engine::Contact&) {
  if (auto* sprite = gameObject().getComponent<lib::AnimatedSprite>())
    sprite->PlayAnimation(animation, 0, 1.0f);
}

}  // namespace cricket
