#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace scenes::shootout {

// Puts the kicker whose turn it is beside and behind the ball at each new turn, in his resting pose,
// and keeps the other one off the pitch. The player kicks on even turns, the computer on odd ones, unless
// the player takes every kick (free practice).
class KickerStage final : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> playerKicker;
  engine::Ref<engine::GameObject> computerKicker;
  bool playerTakesEveryKick = false;

  void onCreate() override;
  void onDestroy() override;

 private:
  void stage();
  engine::SubscriptionToken turnToken_ = 0;
};

}  // namespace scenes::shootout
