/*
 * Builds a vertical two-colour blend whose pixels are filled in by a callback, which holds its own
 * copies of the size and colours.
 */
#include "art/textures/GradientTexture.h"

#include <algorithm>

namespace art {

std::shared_ptr<engine::Texture> GradientTexture::make(int width, int height, engine::Color bottom,
                                                       engine::Color top) {
  width = std::max(1, width);
  height = std::max(1, height);
  auto texture =
      engine::Texture::deferred(width, height, [width, height, bottom, top](engine::Texture& gradient) {
        for (int y = 0; y < height; ++y) {
          // A single row would divide by zero, so it takes the bottom colour.
          const float t = height > 1 ? float(y) / float(height - 1) : 0.0f;
          // Smoothstep flattens the slope at both ends: t = 0.25 becomes about 0.156.
          const float eased = t * t * (3.0f - 2.0f * t);
          const engine::Color color = engine::Color::lerp(bottom, top, eased);
          for (int x = 0; x < width; ++x) gradient.setPixel(x, y, color);
        }
      });
  texture->setName("Gradient");
  texture->setWrap(engine::Texture::Wrap::Clamp);
  return texture;
}

}  // namespace art
