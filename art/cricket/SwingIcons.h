#pragma once

#include <memory>

#include "engine/render/Sprite.h"

namespace art {

// The pictures of the two swing buttons: a round button with a bat and an arrow curving to the side
// the stroke goes.
class SwingIcons {
 public:
  static constexpr int kSize = 128;

  static std::shared_ptr<engine::Sprite> left();
  static std::shared_ptr<engine::Sprite> right();
};

}  // namespace art
