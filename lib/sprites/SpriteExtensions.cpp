/*
 * Measures a sprite pixel in world units from the width of its renderer's bounds, and takes the
 * inverse of that; the sprite's height plays no part.
 */
#include "lib/sprites/SpriteExtensions.h"

#include "engine/render/SpriteRenderer.h"

namespace lib {

float UnitsPerPixel(const engine::SpriteRenderer& renderer) {
  const auto& sprite = renderer.sprite();
  if (!sprite || sprite->rect.width <= 0.0f) return 0.0f;
  return renderer.bounds().size().x / sprite->rect.width;
}

float PixelsPerUnit(const engine::SpriteRenderer& renderer) {
  const float unitsPerPixel = UnitsPerPixel(renderer);
  return unitsPerPixel > 0.0f ? 1.0f / unitsPerPixel : 0.0f;
}

}  // namespace lib
