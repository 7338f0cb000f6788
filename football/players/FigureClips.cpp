/*
 * Checks for null before each call, so callers can hand over a clip player lookup unchecked.
 */
#include "football/players/FigureClips.h"

namespace football {

void FigureClips::play(engine::ClipPlayer* clips, std::string_view clip) {
  if (clips) clips->play(clip);
}

bool FigureClips::isPlaying(const engine::ClipPlayer* clips, std::string_view clip) {
  return clips && clips->isPlaying(clip);
}

float FigureClips::normalizedTime(const engine::ClipPlayer* clips, std::string_view clip) {
  const engine::ClipState* state = clips ? clips->clip(clip) : nullptr;
  // 1.0 is the clip's end, so a wait for `normalizedTime` to pass a fraction ends at once.
  return state ? state->normalizedTime() : 1.0f;
}

}  // namespace football
