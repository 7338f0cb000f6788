#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Reflection.h"

namespace penalty {

// Moves its object to a new x in the practice scene at each new spot.
class randomise_position final : public engine::Behaviour {
 public:
  static constexpr float kMinX = -2.82f;
  static constexpr float kMaxX = 2.0f;

  static void reflect(engine::TypeBuilder<randomise_position>& t);

  randomise_position() = default;
  randomise_position(const randomise_position&) = default;

  // A new x, drawn evenly from [kMinX, kMaxX]; y and z stay.
  void randomPOs();
};

}  // namespace penalty
