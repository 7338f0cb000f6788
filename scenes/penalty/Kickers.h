#pragma once

#include "scenes/penalty/ShootOutScene.h"

namespace scenes::shootout {

// The two kickers: the player's ("3D_shot") and the computer's ("AI_shot"), each with the kick clips
// whose signals start the kick, and the stage that puts the one whose turn it is behind the ball.
struct Kickers {
  static void build(ShootOutScene& scene);
};

}  // namespace scenes::shootout
