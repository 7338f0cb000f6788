#pragma once

#include "engine/core/GameObject.h"
#include "scenes/cricket/CricketScene.h"

namespace scenes::cricketmatch {

// The pictures under the two ways to play, each paged by its own previous and next buttons (mouse or
// keys): the difficulty and overs pictures under the single match, the four competition pictures under
// the tournament. `modes` is the screen that offers the two ways.
void buildSetUpPictures(CricketScene& scene, engine::GameObject& modes);

}  // namespace scenes::cricketmatch
