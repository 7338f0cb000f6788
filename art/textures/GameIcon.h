#pragma once

#include <memory>

#include "engine/render/Texture.h"

namespace art {

// The game's icon for desktops and launchers: a football on the centre spot of a mown pitch.
class GameIcon {
 public:
  // The icon as a `size` x `size` opaque texture, each pixel sampled 16 times for smooth edges.
  static std::shared_ptr<engine::Texture> make(int size);
};

}  // namespace art
