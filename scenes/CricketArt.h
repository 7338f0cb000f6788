#pragma once

#include "engine/core/World.h"

namespace scenes {

// The cricket figures' art at a glance: every frame of every sheet side by side, the batter in the
// first team's colours and the fielding side in the second's, and each clip playing in a row below.
void buildCricketArt(engine::World& world);

// The cricket art in place: the ground behind a side-on view, the batter at his stumps with the
// wicket-keeper behind, the bowler running in and delivering again and again, the umpire, fielders in
// the deep, the ball, the stumps broken at the other end and the two swing buttons.
void buildCricketArtField(engine::World& world);

// Every team of the team file in its colours: for each, its batter beside its bowler.
void buildCricketArtTeams(engine::World& world);

}  // namespace scenes
