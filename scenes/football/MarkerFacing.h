#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace football {
class CoreGame;
class RotateSelector;
}  // namespace football

namespace scenes::match {

// Turns the selection marker to the way the selected player faces, so its pointer shows where the stick
// will take him, and hides it once the match is over.
class MarkerFacing final : public engine::Behaviour {
 public:
  engine::Ref<football::RotateSelector> selector;
  engine::Ref<football::CoreGame> director;
  // The drawing of the marker, hidden at the final whistle.
  engine::Ref<engine::GameObject> drawing;

  void onLateFrame() override;
};

}  // namespace scenes::match
