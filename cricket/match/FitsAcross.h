#pragma once

#include "engine/core/Behaviour.h"

namespace cricket {

// On a screen element of a fixed design width, anchored to one side of its canvas: shrinks it (never
// grows it) while the canvas is too narrow for it beside `keptFree` design units left clear at the
// other side, so that on a squarer window it still stands clear of what is there, as the scoreboard
// of the pause buttons.
class FitsAcross final : public engine::Behaviour {
 public:
  float keptFree = 0.0f;

  void onLateFrame() override;
};

}  // namespace cricket
