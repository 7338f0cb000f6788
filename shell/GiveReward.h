#pragma once

#include "engine/core/Behaviour.h"

namespace shell {

// Pays coins into the shop balance each time its object is shown: a result panel that carries it pays
// out every time it appears.
class GiveReward final : public engine::Behaviour {
 public:
  // Coins added to "TotalCOins" per showing.
  int Reward = 0;

  void onEnable() override;
};

}  // namespace shell
