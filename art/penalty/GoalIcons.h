#pragma once

#include <memory>

#include "engine/render/Texture.h"

namespace art {

// The pictures of a goal in the shoot-out: the burst that marks where the ball went in, and its centre
// for an ordinary goal (a ball) and for a goal in a high-score zone (a gold star).
class GoalIcons {
 public:
  static std::shared_ptr<engine::Texture> burst();
  static std::shared_ptr<engine::Texture> ordinaryCentre();
  static std::shared_ptr<engine::Texture> criticalCentre();
  // A soft glow for the highlight of a zone: full in the middle, fading to the edges.
  static std::shared_ptr<engine::Texture> zoneGlow();
  // The practice target hung in the goal: red and white rings round a gold bull, open between the rings
  // so the net shows through.
  static std::shared_ptr<engine::Texture> practiceTarget();
  // The mark a keyboard player aims with: a white ring and cross hairs edged in a dark halo, so it reads
  // on the white net and on the crowd alike.
  static std::shared_ptr<engine::Texture> aimMark();
};

}  // namespace art
