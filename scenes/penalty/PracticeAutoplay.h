#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Selectable;
}  // namespace engine

namespace scenes::shootout {

// Under autoplay in free practice: once enough kicks have been decided, it leaves as a player would, with
// the pause button and then the home button.
class PracticeAutoplay final : public engine::Behaviour {
 public:
  int leaveAfterKicks = 20;
  engine::Ref<engine::Selectable> pause;
  engine::Ref<engine::Selectable> home;

  void onCreate() override;
  void onDestroy() override;

 private:
  int decided_ = 0;
  bool leaving_ = false;
  engine::SubscriptionToken finishToken_ = 0;
};

}  // namespace scenes::shootout
