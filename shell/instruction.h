#pragma once

#include "engine/core/Behaviour.h"

namespace shell {

// The how-to-play panel, shown until the player dismisses it once.
class instruction final : public engine::Behaviour {
 public:
  void onStart() override;
  // The dismiss button: remembers the dismissal for every later start.
  void INs();
};

}  // namespace shell
