#pragma once

#include "engine/core/Behaviour.h"

namespace scenes::shootout {

// The player's keeper: a finger on the left or right half of the screen (or the arrow keys, or A and
// D) steps him that way while it is held. Made after the keeper, so that it runs after the keeper's
// own frame, which stops him when nothing is held.
class KeeperControls final : public engine::Behaviour {
 public:
  void onFrame() override;
};

}  // namespace scenes::shootout
