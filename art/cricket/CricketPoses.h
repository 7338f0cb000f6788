#pragma once

#include <vector>

#include "art/cricket/FigureClip.h"

namespace art {

// The authored animations of the cricket figures, pose by pose, for frames of 128 pixels with the feet
// on CricketFigure::kGround near the middle. The batter faces +x (towards a bowler on his right), the
// bowler, the fielders and the umpire face -x, the wicket-keeper +x (behind the batter, towards the
// bowler).
class CricketPoses {
 public:
  // The frame of each swing on which the bat meets the ball, and of the delivery on which the ball leaves
  // the hand, counted from the clip's first frame.
  static constexpr int kSwingContactFrame = 4;
  static constexpr int kReleaseFrame = 10;
  // The run: a stride of this many frames, in which each foot pushes back along the ground by
  // `kStridePixels` in the first half; the delivery starts with one stride of it.
  static constexpr int kRunFrames = 6;
  static constexpr float kStridePixels = 28.0f;

  static std::vector<FigureClip> batter();
  static std::vector<FigureClip> bowler();
  static std::vector<FigureClip> fielder();
  static std::vector<FigureClip> keeper();
  static std::vector<FigureClip> umpire();
};

}  // namespace art
