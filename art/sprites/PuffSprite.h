#pragma once

#include <memory>

#include "engine/render/Sprite.h"

namespace art {

// A soft white puff, flat underneath, for dust kicked up where something lands; tint it as needed.
class PuffSprite {
 public:
  static std::shared_ptr<engine::Sprite> make(int width = 64, int height = 24);
};

}  // namespace art
