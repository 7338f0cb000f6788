#pragma once

#include "scenes/cricket/CricketScene.h"

namespace scenes::cricketmatch {

// The ground and everyone on it: the raised orthographic view up the pitch, the grass, pitch and rope,
// the stumps, the batter, bowler, keeper and fielders as animated sprites, the ball with the edges that
// hide it, and the deliveries and strokes. Makes the match director and wires its figures.
void buildField(CricketScene& scene);

}  // namespace scenes::cricketmatch
