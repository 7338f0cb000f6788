#pragma once

#include "engine/core/Behaviour.h"

namespace shell {

// Placed in every scene that starts play: sets the time scale back to 1 each time its object wakes and,
// the first time in a run, prepares the ad service.
class adInitialize final : public engine::Behaviour {
 public:
  void onCreate() override;
};

}  // namespace shell
