#pragma once

#include "scenes/football/MatchScene.h"

namespace scenes::match {

// The screen of the match and what the end of a match shows and plays: the scoreboard with both crests,
// the score and the clock; the result panels; the end-screen buttons on the "complete" panel (they
// reload the match for now); the competition's congratulations; the "loadingads" cover; the confetti
// of both celebrations; the crowd loop ("fifaaudio") and the win jingle. Hands them all to the
// director. Needs the camera, the director and the team painter.
void buildHud(MatchScene& scene);

}  // namespace scenes::match
