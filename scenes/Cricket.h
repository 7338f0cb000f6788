#pragma once

#include "engine/core/World.h"

namespace scenes {

// The cricket chase: the team chooser and the single-match / tournament choice, then the innings ball by
// ball on a raised orthographic view up the pitch, with the scoreboard, the batting card, the tournament
// board between matches and the result cards; pause and home lead back to the main menu. Under
// --autoplay the computer picks, taps and swings as a person would.
void buildCricket(engine::World& world);

}  // namespace scenes
