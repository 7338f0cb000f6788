#pragma once

#include "scenes/football/MatchScene.h"
#include "shell/PauseScript.h"

namespace scenes::match {

// The match screen's menu pieces: the pause button in the top right corner, which opens the menu of
// `pause`, and, in the competition, the stage badge with the opponent's shield, whose selector keeps
// the opponent stored.
void buildMatchMenus(MatchScene& scene, shell::PauseScript& pause);

}  // namespace scenes::match
