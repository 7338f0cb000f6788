#pragma once

#include "engine/core/World.h"

namespace scenes {

// The penalty shoot-out: five rounds in which the player swipes to shoot at the computer's keeper,
// then keeps goal against the computer's kick from the same spot.
void buildPenaltyShootOut(engine::World& world);

}  // namespace scenes
