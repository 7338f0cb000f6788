#pragma once

#include "scenes/penalty/ShootOutScene.h"

namespace scenes::shootout {

// The goal the shoot-out is played at, at full size on the line z = 0, inside the stadium: posts and bar
// that the ball bounces off, the net that catches it, goal detection with its zones, their highlight
// overlays and the goal icon, the grass and the screen that the swipe's ray meets.
struct GoalEnd {
  // The mouth between the posts' inner edges, to the underside of the bar, and the net's depth.
  static constexpr float kHalfWidth = 3.66f;
  static constexpr float kHeight = 2.44f;
  static constexpr float kDepth = 2.2f;

  static void build(ShootOutScene& scene);
};

}  // namespace scenes::shootout
