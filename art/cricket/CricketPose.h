#pragma once

#include "engine/core/Vector2.h"

namespace art {

// One drawn frame of a cricket figure, facing +x, in pixels from the frame's bottom-left: where the
// pelvis, the feet and the hands are, how far the body leans and what is held. The arms and legs bend
// to reach the hands and feet. Angles are degrees from straight down towards the front (90 points
// ahead, 180 straight up); a bat angle may run past 360 so that a swing tweens the short way.
struct CricketPose {
  engine::Vector2 hip;
  // The torso's lean from upright, forward positive.
  float lean = 0.0f;
  engine::Vector2 backFoot;
  engine::Vector2 frontFoot;
  // The far and the near hand. A batter holds the bat in both: `frontHand` is then its grip, which the
  // far hand takes, the near hand holding just below it, and `backHand` is not read.
  engine::Vector2 backHand;
  engine::Vector2 frontHand;
  // The bat's direction from the top hand, and how much of its length shows (less when it points at
  // the viewer during a swing round the body); no bat when `batReach` is 0.
  float bat = 0.0f;
  float batReach = 0.0f;
  // The ball in the near hand.
  bool ball = false;

  // The pose `t` of the way from `a` to `b`; what is held comes from `b` past the middle.
  static CricketPose lerp(const CricketPose& a, const CricketPose& b, float t) {
    const auto mix = [t](float x, float y) { return x + (y - x) * t; };
    const auto mixV = [t](engine::Vector2 x, engine::Vector2 y) { return x + (y - x) * t; };
    CricketPose p;
    p.hip = mixV(a.hip, b.hip);
    p.lean = mix(a.lean, b.lean);
    p.backFoot = mixV(a.backFoot, b.backFoot);
    p.frontFoot = mixV(a.frontFoot, b.frontFoot);
    p.backHand = mixV(a.backHand, b.backHand);
    p.frontHand = mixV(a.frontHand, b.frontHand);
    p.bat = mix(a.bat, b.bat);
    p.batReach = mix(a.batReach, b.batReach);
    p.ball = t < 0.5f ? a.ball : b.ball;
    return p;
  }
};

}  // namespace art
