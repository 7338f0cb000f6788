/*
 * Places the bowler each late frame from the clip his sprite is playing and the time since that
 * clip was first seen.
 */
#include "cricket/match/BowlerRunIn.h"

#include <algorithm>

#include "cricket/match/GameManager1.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "lib/sprites/AnimatedSprite.h"

namespace cricket {

engine::Vector3 BowlerRunIn::mark() const {
  return stride - direction * (speed * (runUpSeconds + deliveryRunSeconds));
}

void BowlerRunIn::onStart() {
  transform().setPosition(mark());
}

void BowlerRunIn::onLateFrame() {
  const lib::AnimatedSprite* figure = sprite.get();
  if (figure == nullptr) return;
  const double now = gameObject().world().time().time();
  const std::string playing = figure->CurrentAnimationName();
  // Timing restarts only when the name changes, so the same clip played twice running keeps its
  // old start.
  if (playing != clip_) {
    clip_ = playing;
    clipStarted_ = now;
  }
  const float running = float(now - clipStarted_);
  if (clip_ == runUpAnimation) {
    transform().setPosition(mark() + direction * (speed * std::min(running, runUpSeconds)));
  } else if (clip_ == deliveryAnimation) {
    // With speed 5 and a delivery run of 0.5 s he starts 2.5 short of the stride, just where the
    // run-up ended.
    const float left = std::max(0.0f, deliveryRunSeconds - running);
    transform().setPosition(stride - direction * (speed * left));
  } else if (GameManager1::single && GameManager1::single->waitingForTap()) {
    transform().setPosition(mark());
  }
}

}  // namespace cricket
