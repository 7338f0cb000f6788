#pragma once

#include "art/sprites/SpriteStrip.h"

namespace art {

// A striped ball bouncing on the spot: it falls, squashes on the ground, springs up and turns as it
// goes, with a shadow that grows as it lands. One loop of `kFrames` square frames.
class BouncingBallSheet {
 public:
  static constexpr int kFrames = 8;
  static SpriteStrip make(int frameSize = 64);
};

}  // namespace art
