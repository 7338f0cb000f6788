#pragma once

#include <string_view>

#include "engine/animation/ClipPlayer.h"

namespace football {

// A figure's clips as the match's components drive them, through the clip player given (null for a
// figure without one). A missing player or clip counts as a clip that has run its course: play does
// nothing, it is not playing and it stands at its end, so no state waits for ever on a clip that never
// plays.
struct FigureClips {
  static void play(engine::ClipPlayer* clips, std::string_view clip);
  static bool isPlaying(const engine::ClipPlayer* clips, std::string_view clip);
  static float normalizedTime(const engine::ClipPlayer* clips, std::string_view clip);
};

}  // namespace football
