#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/AnimatorCondition.h"

namespace engine {

// A way out of a state: taken on the first frame when every condition holds and, when an exit time is
// set, the state has reached that normalised time (each pass of a looping state). The destination fades
// in over `duration` seconds, starting at normalised time `offset`.
struct AnimatorTransition {
  std::string from;  // empty: from any state (never into the state already playing)
  std::string to;
  std::vector<AnimatorCondition> conditions;
  std::optional<float> exitTime;
  float duration = 0.1f;
  float offset = 0.0f;
};

}  // namespace engine
