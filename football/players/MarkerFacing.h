#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace football {

class CoreGame;
class RotateSelector;

// Turns the selection marker to the way the selected player faces, so its pointer shows where the stick
// will take him, and shows it only in open play, while the ball keeps it under the selected player.
class MarkerFacing final : public engine::Behaviour {
 public:
  engine::Ref<RotateSelector> selector;
  engine::Ref<CoreGame> director;
  // The drawing of the marker, hidden outside open play.
  engine::Ref<engine::GameObject> drawing;

  void onLateFrame() override;
};

}  // namespace football
