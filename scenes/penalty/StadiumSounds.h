#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace scenes::shootout {

// The sounds of the ground around a penalty scene: the crowd's murmur from the start, and the referee's
// whistle as each new kick is ready.
class StadiumSounds final : public engine::Behaviour {
 public:
  void onCreate() override;
  void onStart() override;
  void onDestroy() override;

 private:
  engine::SubscriptionToken turnToken_ = 0;
};

}  // namespace scenes::shootout
