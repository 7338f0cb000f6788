#pragma once

#include "engine/core/World.h"

namespace scenes {

// The team choice before a football match: the player's team and, in a friendly, the opponent, each
// paged on its own card with a figure wearing the kit, the difficulty, and the way on to the pre-match
// screen. In the competition the opponent is the one the competition has reached.
void buildTeamSelection(engine::World& world);

}  // namespace scenes
