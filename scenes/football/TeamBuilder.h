#pragma once

#include "scenes/football/MatchScene.h"

namespace scenes::match {

// Both teams: a keeper in each goal ("GoalKeeper" in the north goal, "GoalKeeper_Opponent" in the south)
// with its dive volume and its dust, and five field players a side ("PlayerTeam1", "OponentTeam") in
// their team file's shape, each with its body, clips, collider and sounds; the director's team lists;
// the painter that dresses both sides in their files' colours. Needs the camera, the ball and the pitch.
void buildTeams(MatchScene& scene);

}  // namespace scenes::match
