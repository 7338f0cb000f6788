#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace engine {

// A state of an animator controller: the clip it plays and how fast, or a one-dimensional blend of clips
// picked by a float parameter. The (first) clip's wrap mode decides whether the state loops; a state that
// does not loop holds its last pose while its normalised time runs on past 1.
struct AnimatorState {
  // One clip of a blend and the parameter value at which it plays alone.
  struct Motion {
    float threshold = 0.0f;
    std::shared_ptr<const AnimationClip> clip;
  };

  std::string name;
  std::shared_ptr<const AnimationClip> clip;  // unused when `blend` has motions
  float speed = 1.0f;
  // A float parameter: between two neighbouring thresholds both clips play, weighted by where it lies.
  std::string blendParameter;
  std::vector<Motion> blend;  // by rising threshold
};

}  // namespace engine
