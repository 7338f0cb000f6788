#pragma once

#include "scenes/penalty/ShootOutScene.h"

namespace scenes::shootout {

// The match ball in its shot frame at the origin, with its trail and its shadow, and the aim marker
// that follows where its path meets the goal plane; and the kick from the keyboard with its aiming mark.
struct ShotBall {
  static constexpr float kRadius = 0.11f;
  // Drawn a little larger than it is, so it reads from the far spots.
  static constexpr float kDrawnScale = 1.4f;

  static void build(ShootOutScene& scene);
};

}  // namespace scenes::shootout
