#pragma once

#include "engine/core/World.h"

namespace scenes {

// The cricket figures' art at a glance: every frame of every sheet side by side, the batter in the
// first team's colours and the fielding side in the second's, and each clip playing in a row below.
void buildCricketArt(engine::World& world);

}  // namespace scenes
