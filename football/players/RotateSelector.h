#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace football {

class Player;

// The marker under the human's selected player; the ball points it at the player the stick drives.
class RotateSelector : public engine::Behaviour {
 public:
  RotateSelector() = default;
  RotateSelector(const RotateSelector&) = default;

  // The player the stick drives, set by the ball at each selection.
  engine::Ref<Player> player;
};

}  // namespace football
