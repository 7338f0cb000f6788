#pragma once

#include <memory>

#include "art/sprites/SpriteStrip.h"
#include "engine/render/Sprite.h"

namespace art {

// The stumps and the ball, painted in code. The stumps stand about 0.67 world units high (to the batter's
// 1.7), placed by the middle of their foot; the ball is about 0.16 units across, placed by its middle.
class CricketGear {
 public:
  static constexpr int kStumpsWidth = 96;
  static constexpr int kStumpsHeight = 128;
  static constexpr float kStumpsPixelsPerUnit = 128.0f;
  // The frames of the stumps being hit: standing, the bails jumping off, the stumps knocked back and
  // the bails falling, and all of it scattered on the last. Placed by the middle of the stumps' foot.
  static constexpr int kBreakFrames = 6;

  // Three stumps with both bails on.
  static std::shared_ptr<engine::Sprite> stumpsStanding();
  // The stumps just hit: knocked back, the bails flying.
  static std::shared_ptr<engine::Sprite> stumpsBroken();
  // The break frame by frame, for an animated sprite.
  static const SpriteStrip& stumpsBreaking();
  // The red ball with its seam.
  static std::shared_ptr<engine::Sprite> ball();
  // A shirt in white and light greys, to be tinted with a team's colour (the team tiles' jersey).
  static std::shared_ptr<engine::Sprite> shirt();
};

}  // namespace art
