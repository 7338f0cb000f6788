#pragma once

#include <string>
#include <utility>
#include <vector>

#include "art/cricket/CricketFigure.h"
#include "art/cricket/CricketPose.h"
#include "lib/sprites/SpriteAnimation.h"

namespace art {

// One animation of a cricket figure as drawn: who it is, its poses frame by frame, what happens at its
// end and the messages it sends, each on a frame counted from the clip's first.
struct FigureClip {
  std::string name;
  CricketFigure::Role role = CricketFigure::Role::Batter;
  // Painted facing -x instead of +x.
  bool mirrored = false;
  std::vector<CricketPose> poses;
  lib::SpriteAnimation::RepeatStyle repeat = lib::SpriteAnimation::RepeatStyle::Loop;
  std::string nextAnimation;
  std::vector<std::pair<int, std::string>> messages;
};

}  // namespace art
