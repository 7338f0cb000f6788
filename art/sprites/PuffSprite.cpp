/*
 * Paints three soft white ellipses into a texture's alpha and returns one centred sprite covering
 * all of it. Positions are fractions of the texture, so the shape stretches with the requested
 * size.
 */
#include "art/sprites/PuffSprite.h"

#include <algorithm>
#include <cmath>

namespace art {

std::shared_ptr<engine::Sprite> PuffSprite::make(int width, int height) {
  auto texture = engine::Texture::create(width, height);
  texture->setName("Puff");
  texture->setWrap(engine::Texture::Wrap::Clamp);
  // Three overlapping soft lobes, the middle one highest.
  const float lobes[3][3] = {{0.28f, 0.35f, 0.26f}, {0.5f, 0.45f, 0.34f}, {0.72f, 0.35f, 0.26f}};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const float u = (float(x) + 0.5f) / float(width);
      const float v = (float(y) + 0.5f) / float(height);
      float alpha = 0.0f;
      for (const auto& lobe : lobes) {
        // Each lobe holds centre u, centre v and radius; the radius is 2.2 times larger in v.
        const float d = std::hypot((u - lobe[0]) / lobe[2], (v - lobe[1]) / (lobe[2] * 2.2f));
        // Taking the maximum keeps overlaps from adding up. A lobe is solid out to d = 0.6 and
        // gone at 1.
        alpha = std::max(alpha, std::clamp((1.0f - d) * 2.5f, 0.0f, 1.0f));
      }
      // Thinning out towards the ground it lies on.
      const float ground = std::clamp(v * 4.0f, 0.0f, 1.0f);
      texture->setPixel(x, y, engine::Color(1, 1, 1, alpha * ground * 0.85f));
    }
  }
  auto sprite =
      engine::Sprite::create(texture, engine::Rect(0, 0, float(width), float(height)), {0.5f, 0.5f}, 64.0f);
  sprite->name = "Puff";
  return sprite;
}

}  // namespace art
