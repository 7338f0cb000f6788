/*
 * Filters touches by remembering finger ids between calls: an unpaused Began lets a finger in, and
 * it stays while it is reported down.
 */
#include "football/players/FreshTouches.h"

#include <algorithm>

namespace football {

std::vector<engine::Touch> FreshTouches::take(const std::vector<engine::Touch>& touches, bool paused) {
  std::vector<engine::Touch> fresh;
  std::vector<int> stillDown;
  for (const engine::Touch& touch : touches) {
    const bool ours = touch.phase == engine::TouchPhase::Began
                          ? !paused
                          : std::find(fingers_.begin(), fingers_.end(), touch.fingerId) != fingers_.end();
    if (!ours) continue;
    fresh.push_back(touch);
    if (touch.phase != engine::TouchPhase::Ended && touch.phase != engine::TouchPhase::Canceled) {
      stillDown.push_back(touch.fingerId);
    }
  }
  // Replaces the list, so a finger missing from this call is forgotten.
  fingers_ = std::move(stillDown);
  return fresh;
}

}  // namespace football
