#pragma once

#include "scenes/penalty/ShootOutScene.h"

namespace scenes::shootout {

// Free practice at the shoot-out's goal: the player takes every kick, each from a new spot a moment after
// the last one is decided, at a target that moves along the goal each time; the tally, the pause and home
// buttons and, under autoplay, the pilot.
struct PracticeGround {
  // The target's size and where it hangs: just in front of the goal line, at the height of a good shot.
  static constexpr float kTargetSize = 1.1f;
  static constexpr float kTargetHeight = 1.25f;
  static constexpr float kTargetZ = -0.05f;

  static void build(ShootOutScene& scene);
};

}  // namespace scenes::shootout
