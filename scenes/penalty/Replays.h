#pragma once

#include "scenes/penalty/ShootOutScene.h"

namespace scenes::shootout {

// The recorders of the last shot, for a tuning panel's replay: the ball's on the ball, the keeper's on
// the keeper with his arms.
struct Replays {
  static void build(ShootOutScene& scene);
};

}  // namespace scenes::shootout
