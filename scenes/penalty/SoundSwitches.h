#pragma once

#include "engine/core/World.h"

namespace scenes::shootout {

// The music and effects switches in the top right corner of a penalty scene: each press turns the sound
// manager's switch and keeps the choice in the game's sound settings.
struct SoundSwitches {
  static void build(engine::World& world);
};

}  // namespace scenes::shootout
