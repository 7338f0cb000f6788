#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace cricket {

class GameManager1;

// Names the delivery on its way, from the release until the ball ends ("YORKER", "LEG SPIN"), so that
// a player learns which way to swing at each.
class DeliveryCaption final : public engine::Behaviour {
 public:
  engine::Ref<GameManager1> director;
  // Shown only while a ball is in flight, with the plate it stands on if it has one.
  engine::Ref<engine::Text> caption;
  engine::Ref<engine::GameObject> plate;

  void onFrame() override;
};

}  // namespace cricket
