#pragma once

#include "scenes/penalty/ShootOutScene.h"

namespace scenes::shootout {

// The shoot-out keeper: the figure in goal with its animator, colliders on the body and hands, the
// keeper components and its difficulty table with a pair of controllers per level, and the hidden
// twin that times its dives.
struct Keeper {
  static void build(ShootOutScene& scene);
};

}  // namespace scenes::shootout
