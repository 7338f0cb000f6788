/*
 * Splits a texture into a grid of equal frames and makes one sprite for each, all sharing that
 * texture.
 */
#include "art/sprites/SpriteStrip.h"

#include <string>

namespace art {

SpriteStrip SpriteStrip::cut(std::shared_ptr<engine::Texture> texture, int frameWidth, int frameHeight,
                             engine::Vector2 pivot, float pixelsPerUnit) {
  // The parameter is moved from here, so the code below must use strip.texture.
  SpriteStrip strip{std::move(texture), {}};
  // Integer division leaves out partial frames: 200 pixels at 64 give 3 columns. Frame sizes must
  // not be zero.
  const int columns = strip.texture->width() / frameWidth;
  const int rows = strip.texture->height() / frameHeight;
  // Texture rows count from the bottom; frames are read from the top row down.
  for (int row = rows - 1; row >= 0; --row) {
    for (int column = 0; column < columns; ++column) {
      const engine::Rect rect(float(column * frameWidth), float(row * frameHeight), float(frameWidth),
                              float(frameHeight));
      auto sprite = engine::Sprite::create(strip.texture, rect, pivot, pixelsPerUnit);
      // Named before being added, so numbering starts at 0.
      sprite->name = strip.texture->name() + " " + std::to_string(strip.sprites.size());
      strip.sprites.push_back(std::move(sprite));
    }
  }
  return strip;
}

}  // namespace art
