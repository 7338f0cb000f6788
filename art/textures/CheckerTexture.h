#pragma once

#include <memory>

#include "engine/core/Color.h"
#include "engine/render/Texture.h"

namespace art {

// A checkerboard with softened edges between its squares, for floors and test surfaces.
class CheckerTexture {
 public:
  // A square texture of `size` pixels in `cells` x `cells` squares alternating between two colours,
  // repeating and with mipmaps so it tiles cleanly at a slant.
  static std::shared_ptr<engine::Texture> make(int size, int cells, engine::Color a, engine::Color b);
};

}  // namespace art
