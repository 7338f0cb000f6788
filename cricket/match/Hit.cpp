/*
 * Puts the ball at the scene's bat point, if there is one, before the base force runs.
 */
#include "cricket/match/Hit.h"

#include "cricket/match/Ball1.h"
#include "cricket/match/HitData.h"
#include "engine/core/Transform.h"

namespace cricket {

void Hit::ExecuteForceOnly(Ball1& ball) const {
  if (HitData::single) ball.transform().setPosition(HitData::single->transform().position());
  BallForce::ExecuteForceOnly(ball);
}

}  // namespace cricket
