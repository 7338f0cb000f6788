#pragma once

#include <vector>

#include "engine/input/Touch.h"

namespace football {

// The touches a match control answers to: fingers it saw come down while the match ran. A finger that
// was already down when the control first looked (pressed on the screen before and held through the
// load) or that came down while the game was paused (on the pause menu) is not the match's: it is
// passed over until it lifts, so it neither steers, passes nor shoots.
class FreshTouches {
 public:
  // This frame's touches that belong to the match; called once a frame by the control.
  std::vector<engine::Touch> take(const std::vector<engine::Touch>& touches, bool paused);

 private:
  std::vector<int> fingers_;
};

}  // namespace football
