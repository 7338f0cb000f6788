#pragma once

#include "cricket/match/BallForce.h"

namespace cricket {

// A stroke's flight: it leaves from the bat's point (the scene's HitData), never from its own origin.
struct Hit : BallForce {
  void ExecuteForceOnly(Ball1& ball) const override;
};

}  // namespace cricket
