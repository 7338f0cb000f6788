#pragma once

#include "scenes/football/MatchScene.h"

namespace scenes::match {

// The pitch's rules made into volumes: the touchline triggers, the goal-line triggers with their corner
// spots, corner areas and goal-kick spots (the one behind the visiting goal tagged "Corner_Oponent"),
// the goal-mouth triggers with their sounds, and each keeper's area marker and the volumes that send
// the keeper back to goal and field players out of the nets. Needs the ball, the pitch and the teams.
void buildTriggers(MatchScene& scene);

}  // namespace scenes::match
