#pragma once

#include "scenes/football/MatchScene.h"

namespace scenes::match {

// The match screen's menu pieces: the quick pause and home buttons in the top right corner and, in the
// competition, the stage badge with the opponent's shield, whose selector keeps the opponent stored.
void buildMatchMenus(MatchScene& scene);

}  // namespace scenes::match
