#pragma once

#include "scenes/penalty/ShootOutScene.h"

namespace scenes::shootout {

// The defensive wall of rounds 2 and 4: a pool of figures in the kit of the side defending the kick, each
// with a solid body that stops the ball and jumps with its clips, lined up by the wall component on the line
// to a post.
struct DefensiveWall {
  static constexpr int kFigures = 6;

  static void build(ShootOutScene& scene);
};

}  // namespace scenes::shootout
