#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}  // namespace engine

namespace cricket {

class GameManager1;

// Names the delivery on its way, from the release until the ball ends ("YORKER", "LEG SPIN"), so that
// a player learns which way to swing at each.
class DeliveryCaption final : public engine::Behaviour {
 public:
  engine::Ref<GameManager1> director;
  // Shown only while a ball is in flight.
  engine::Ref<engine::Text> caption;

  void onFrame() override;
};

}  // namespace cricket
