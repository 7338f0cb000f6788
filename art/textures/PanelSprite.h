#pragma once

#include <memory>

#include "engine/render/Sprite.h"

namespace art {

// A white rounded rectangle with smooth edges, nine-sliced so screen images stretch it to any size
// while its corners stay round; tint it with the image colour.
class PanelSprite {
 public:
  // A panel whose corners have this radius in pixels.
  static std::shared_ptr<engine::Sprite> make(int cornerRadius = 12);
};

}  // namespace art
