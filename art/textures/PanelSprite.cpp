/*
 * Builds a white square texture whose alpha cuts the round corners, then wraps it in a sprite with
 * matching borders.
 */
#include "art/textures/PanelSprite.h"

#include <algorithm>
#include <cmath>

namespace art {

std::shared_ptr<engine::Sprite> PanelSprite::make(int cornerRadius) {
  const int radius = std::max(1, cornerRadius);
  // Two corners and a two-pixel middle that stretches.
  const int size = radius * 2 + 2;
  auto texture = engine::Texture::deferred(size, size, [size, radius](engine::Texture& t) {
    const float inner = float(radius);
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        // Distance outside the inner square whose rounding makes the corners.
        const float dx = std::max(0.0f, std::fabs(float(x) + 0.5f - size * 0.5f) - (size * 0.5f - inner));
        const float dy = std::max(0.0f, std::fabs(float(y) + 0.5f - size * 0.5f) - (size * 0.5f - inner));
        // Half a pixel of fade on either side of the arc smooths it. With radius 12, the corner
        // pixel is about 16.3 out and gets 0, while an edge's middle pixel is 11.5 out and gets 1.
        const float alpha = std::clamp(inner - std::sqrt(dx * dx + dy * dy) + 0.5f, 0.0f, 1.0f);
        t.setPixel(x, y, engine::Color(1, 1, 1, alpha));
      }
    }
  });
  texture->setName("Panel");
  texture->setWrap(engine::Texture::Wrap::Clamp);
  auto sprite = engine::Sprite::create(texture);
  sprite->name = "Panel";
  // Borders equal to the radius keep the arcs out of the stretched middle.
  sprite->borderLeft = sprite->borderBottom = sprite->borderRight = sprite->borderTop = float(radius);
  return sprite;
}

}  // namespace art
