#pragma once

#include "engine/core/Behaviour.h"

namespace shell {

// A panel that freezes the game while it is shown.
class Pauser final : public engine::Behaviour {
 public:
  void onEnable() override;
  void onDisable() override;
};

}  // namespace shell
