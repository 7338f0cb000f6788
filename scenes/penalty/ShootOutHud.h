#pragma once

#include "scenes/penalty/ShootOutScene.h"

namespace scenes::shootout {

// The shoot-out's screen: the score with each side's result circles and the round, the hint for the
// role the player has, the computer shooter's level slider, the pause and home buttons, and the result
// panel with its restart.
struct ShootOutHud {
  static void build(ShootOutScene& scene);
};

}  // namespace scenes::shootout
