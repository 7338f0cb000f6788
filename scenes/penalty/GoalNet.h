#pragma once

#include "scenes/penalty/ShootOutScene.h"

namespace scenes::shootout {

// The goal's net: a fine mesh hung on the goal frame that the ball pushes out of shape, its trigger
// volume with the net's behaviour, and the solid net behind it that finally stops the ball, a hand's
// breadth out so that the drawn net has room to give.
struct GoalNet {
  static void build(ShootOutScene& scene);
};

}  // namespace scenes::shootout
