#pragma once

#include "scenes/cricket/CricketScene.h"

namespace scenes::cricketmatch {

// The in-play screen: the scoreboard strip along the top, the batters' runs over their heads, the
// swing buttons in the bottom corners (with their arrow keys shown), a stroke's runs and the "out"
// banner. Wires them into the director's scoreboard.
void buildScoreboard(CricketScene& scene);

}  // namespace scenes::cricketmatch
