#pragma once

#include <vector>

#include "cricket/match/Pitch.h"
#include "engine/core/Behaviour.h"

namespace cricket {

// The deliveries the bowler draws from, one at random per ball.
class PitchData final : public engine::Behaviour {
 public:
  std::vector<Pitch> pitches;
};

}  // namespace cricket
