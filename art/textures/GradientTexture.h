#pragma once

#include <memory>

#include "engine/core/Color.h"
#include "engine/render/Texture.h"

namespace art {

// A smooth blend from one colour at the bottom to another at the top, for panels, skies and bars.
class GradientTexture {
 public:
  // A `width` x `height` texture blending from `bottom` to `top`, smoothed at both ends, clamped at
  // its edges.
  static std::shared_ptr<engine::Texture> make(int width, int height, engine::Color bottom,
                                               engine::Color top);
};

}  // namespace art
