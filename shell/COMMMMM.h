#pragma once

#include "engine/core/Behaviour.h"

namespace shell {

// The button that sends the players out for the walk-out before a football match.
class COMMMMM final : public engine::Behaviour {
 public:
  void oNclick();
};

}  // namespace shell
