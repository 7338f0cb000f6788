#pragma once

#include "engine/core/World.h"

namespace scenes {

// The football stadium on its own, seen from where the match camera watches open play: for looking at
// the art.
void buildStadiumPreview(engine::World& world);

}  // namespace scenes
