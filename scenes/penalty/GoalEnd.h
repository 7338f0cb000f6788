#pragma once

#include "art/football/PitchDimensions.h"
#include "scenes/penalty/ShootOutScene.h"

namespace scenes::shootout {

// The goal the shoot-out is played at, at full size on the line z = 0, inside the stadium: posts and bar
// that the ball bounces off, the net that catches it, goal detection with its zones, their highlight
// overlays and the goal icon, the grass and the screen that the swipe's ray meets. The net is GoalNet's.
struct GoalEnd {
  // The mouth between the posts' inner edges, to the underside of the bar, and the net's depth.
  static constexpr float kHalfWidth = 3.66f;
  static constexpr float kHeight = 2.44f;
  static constexpr float kDepth = 2.2f;
  // The posts' and bar's radius, and the height of the frame at the back, where the net's roof ends.
  static constexpr float kPostRadius =
      art::PitchDimensions::kPostRadius * 2.0f * kHalfWidth / art::PitchDimensions::kGoalWidth;
  static constexpr float kNetBackHeight = 2.1f;

  static void build(ShootOutScene& scene);
};

}  // namespace scenes::shootout
