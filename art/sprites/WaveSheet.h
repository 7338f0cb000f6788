#pragma once

#include "art/sprites/SpriteStrip.h"

namespace art {

// A rolling wave band whose frames tile seamlessly side by side, for strips repeated along a line.
// Its sprites are placed by their left edge, as tiles of a strip are.
class WaveSheet {
 public:
  static constexpr int kFrames = 4;
  static SpriteStrip make(int frameWidth = 64, int frameHeight = 32);
};

}  // namespace art
