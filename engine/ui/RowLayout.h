#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

// Lines up the shown children of a screen element side by side, centred, so a row of buttons closes up
// when the director hides some of them.
class RowLayout final : public Behaviour {
 public:
  // Canvas units from the middle of one child to the middle of the next.
  float spacing = 240.0f;

  void onLateFrame() override;
};

}  // namespace engine
