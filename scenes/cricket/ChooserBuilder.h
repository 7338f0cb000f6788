#pragma once

#include "scenes/cricket/CricketScene.h"

namespace scenes::cricketmatch {

// The way into a match: a strip of team tiles, one per team of the file, then the choice of a single
// match or a tournament; and the way home to the main menu.
void buildChooser(CricketScene& scene);

}  // namespace scenes::cricketmatch
