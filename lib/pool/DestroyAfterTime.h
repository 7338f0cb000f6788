#pragma once

#include "engine/core/Behaviour.h"

namespace lib {

// Removes its object, through the pool, a fixed time after each enabling.
class DestroyAfterTime : public engine::Behaviour {
 public:
  // Seconds of game time before the removal.
  float time = 0.0f;

  void onEnable() override;
};

}  // namespace lib
