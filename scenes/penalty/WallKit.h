#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace scenes::shootout {

// Dresses the wall for each new turn in the kit of the side that defends it: the computer's for the
// player's kicks, the player's for the computer's. Each figure stays the person it is.
class WallKit final : public engine::Behaviour {
 public:
  void onCreate() override;
  void onDestroy() override;

 private:
  void dress();
  engine::SubscriptionToken turnToken_ = 0;
};

}  // namespace scenes::shootout
