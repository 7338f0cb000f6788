#pragma once

#include <string>
#include <string_view>

namespace engine {

// What an animator is playing on a layer.
struct AnimatorStateInfo {
  std::string name;
  // Passes played: 0.5 is half-way through the first; past 1 a looping state is on a later pass and
  // a state that does not loop is holding its end.
  float normalizedTime = 0.0f;
  // Seconds one pass takes at the state's speed.
  float length = 0.0f;
  float speed = 1.0f;
  bool loop = false;

  bool isName(std::string_view stateName) const { return name == stateName; }
};

}  // namespace engine
