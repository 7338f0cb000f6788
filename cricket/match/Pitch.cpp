/*
 * Times a swing from the ball's release and picks the first strike window that accepts it.
 */
#include "cricket/match/Pitch.h"

#include "engine/core/World.h"
#include "lib/extensions/NumberExtensions.h"

namespace cricket {

namespace {

double now() {
  return engine::World::current().time().time();
}

}  // namespace

void Pitch::Execute(Ball1& ball) {
  BallForce::Execute(ball);
  pitchStartTime_ = now();
}

HitType Pitch::AttemptHit(StrikeType strike) const {
  // Subtracts in double before narrowing, so a long-running clock does not blur the short time
  // since release.
  const float t = float(now() - pitchStartTime_);
  for (const StrikeTime& window : strikeTimes) {
    const bool answers = window.onInputType == StrikeType::Either || window.onInputType == strike;
    if (answers && lib::BetweenInclusive(t, window.time.min, window.time.max)) return window.hitType;
  }
  return HitType::NONE;
}

}  // namespace cricket
