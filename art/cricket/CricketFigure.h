#pragma once

#include "art/cricket/CricketPose.h"
#include "art/cricket/MaskedPainter.h"

namespace art {

// Paints a cricket figure in a pose: the batter in helmet, pads and gloves; the bowler and fielders in
// caps with short sleeves; the wicket-keeper in helmet, pads and big gloves; the umpire in his hat and
// own colours. Shirts take the primary colour, sleeves, helmets and caps the secondary, faces and
// hands the skin (the umpire keeps his own).
class CricketFigure {
 public:
  enum class Role { Batter, Bowler, Fielder, Keeper, Umpire };

  // Sizes in pixels, for frames about 128 pixels high with the ground at `kGround`.
  static constexpr float kGround = 8.0f;
  static constexpr float kTorso = 30.0f;
  static constexpr float kThigh = 23.0f;
  static constexpr float kShin = 23.0f;
  static constexpr float kUpperArm = 16.0f;
  static constexpr float kForearm = 15.0f;
  static constexpr float kHandle = 11.0f;
  static constexpr float kBlade = 30.0f;

  static void paint(MaskedPainter& painter, const CricketPose& pose, Role role);

  // Where the bat's middle is in a pose (pixels), where the ball meets it.
  static engine::Vector2 batMiddle(const CricketPose& pose);
  // Where the front hand ends up in a pose (pixels): the arm reaches for `frontHand` as far as it can.
  static engine::Vector2 frontHandReached(const CricketPose& pose);
};

}  // namespace art
