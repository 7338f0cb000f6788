#pragma once

#include "engine/core/Behaviour.h"

namespace shell {

// Buttons that play the camera moves of a menu's animator on the same object.
class Animation_player final : public engine::Behaviour {
 public:
  void playFirst();
  void play2nd();
  void play3rd();
};

}  // namespace shell
