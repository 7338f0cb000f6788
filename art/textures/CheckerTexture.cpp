#include "art/textures/CheckerTexture.h"

#include <algorithm>
#include <cmath>

namespace art {

std::shared_ptr<engine::Texture> CheckerTexture::make(int size, int cells, engine::Color a, engine::Color b) {
  size = std::max(1, size);
  cells = std::max(1, cells);
  auto texture = engine::Texture::deferred(size, size, [size, cells, a, b](engine::Texture& t) {
    const float cell = float(size) / float(cells);
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        // Distance to the nearest square edge in pixels gives a one-pixel blend instead of a hard step.
        const float fx = (float(x) + 0.5f) / cell;
        const float fy = (float(y) + 0.5f) / cell;
        const float sx = std::sin(fx * 3.14159265f);
        const float sy = std::sin(fy * 3.14159265f);
        const float edge = std::clamp(sx * sy * cell * 0.5f + 0.5f, 0.0f, 1.0f);
        t.setPixel(x, y, engine::Color::lerp(b, a, edge));
      }
    }
  });
  texture->setName("Checker");
  texture->setMipmaps(true);
  return texture;
}

}  // namespace art
