#pragma once

#include "engine/core/World.h"

namespace scenes {

// The football match: the stadium, the pitch's triggers, both teams with their keepers, the ball, the
// stick and buttons, the match camera with the director, the screen and the sounds. The teams come from
// the stored "Local" and "Visit" names; under --autoplay the computer plays the human's side.
void buildFootballMatch(engine::World& world);

}  // namespace scenes
