#pragma once

#include "engine/core/World.h"

namespace scenes {

// The walk-out ("PlayerEntry"): both teams walk out side by side towards the camera, then the match
// kicks off, at once if the player asks for it.
void buildPlayerEntry(engine::World& world);

}  // namespace scenes
