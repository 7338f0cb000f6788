#pragma once

#include <memory>

#include "engine/render/Sprite.h"

namespace art {

// The match screen's button icons, painted in code: white shapes with soft edges on a clear ground, to
// sit on a coloured round button.
class HudIcons {
 public:
  static constexpr int kSize = 64;

  // Two upright bars.
  static std::shared_ptr<engine::Sprite> pause();
  // A triangle pointing right.
  static std::shared_ptr<engine::Sprite> play();
  // A house: a roof over a square with a door.
  static std::shared_ptr<engine::Sprite> home();
};

}  // namespace art
