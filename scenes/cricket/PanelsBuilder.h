#pragma once

#include "scenes/cricket/CricketScene.h"

namespace scenes::cricketmatch {

// The screens that wait for a tap: the batting card before each ball, the tournament board between
// matches (the pool stage and the knock-outs, whose pairings the tournament writes), and the result
// cards. Wires them into the director's scoreboard and the tournament's board.
void buildPanels(CricketScene& scene);

}  // namespace scenes::cricketmatch
