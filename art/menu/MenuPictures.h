#pragma once

#include <memory>

#include "engine/core/Color.h"
#include "engine/render/Sprite.h"

namespace art {

// The pictures of the menus, painted in code: one per way to play, the backdrop, icons and the
// feature cards of the main menu's carousel.
class MenuPictures {
 public:
  // The size of a mode picture in pixels.
  static constexpr int kPictureWidth = 320;
  static constexpr int kPictureHeight = 200;

  // A pitch from above with a ball on the centre spot.
  static std::shared_ptr<engine::Sprite> friendlyMatch();
  // A gold cup on a blue podium under stars.
  static std::shared_ptr<engine::Sprite> competition();
  // A goal with its net, a keeper's gloves and a ball flying in.
  static std::shared_ptr<engine::Sprite> penalty();
  // Cones in a row on the grass and a ball weaving through them.
  static std::shared_ptr<engine::Sprite> training();
  // Stumps with bails, a bat and a red ball.
  static std::shared_ptr<engine::Sprite> cricket();
  // A night stadium: sky, floodlights, stands and the pitch's edge.
  static std::shared_ptr<engine::Sprite> backdrop();
  // A gold coin.
  static std::shared_ptr<engine::Sprite> coin();
  // The feature cards of the carousel (0 to 3): cup, boot, medal, gloves.
  static std::shared_ptr<engine::Sprite> feature(int which);
  // A button face in one colour, nine-sliced so it stretches to any size with round ends.
  static std::shared_ptr<engine::Sprite> pill(engine::Color colour);
  // A padlock, for ways to play still on their way.
  static std::shared_ptr<engine::Sprite> padlock();
};

}  // namespace art
