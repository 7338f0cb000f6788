#pragma once

#include "scenes/football/MatchScene.h"

namespace scenes::match {

// The match ball on the centre spot (its physics, its impact sound and its drawing), its shadow on the
// grass ("ShadowBall") and the marker under the human's selected player ("PlayerSelected"). Records the
// ball in the scene and hands it to the director.
void buildBall(MatchScene& scene);

}  // namespace scenes::match
