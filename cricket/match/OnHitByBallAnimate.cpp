/*
 * On contact, handles the animation and the sound independently, so a figure without a sprite can
 * still sound and one without a source still moves.
 */
#include "cricket/match/OnHitByBallAnimate.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "lib/sprites/AnimatedSprite.h"

namespace cricket {

void OnHitByBallAnimate::onContactEnter(const engine::Contact&) {
  if (auto* sprite = gameObject().getComponent<lib::AnimatedSprite>())
    sprite->PlayAnimation(animation, 0, 1.0f);
  auto* source = gameObject().getComponent<engine::AudioSource>();
  if (source != nullptr && sound) source->playOneShot(sound);
}

}  // namespace cricket
