#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace art {

// Paints the cricket mode's pictures into a texture with soft edges: gradients, rounded frames, discs,
// thick strokes and block-letter words. Coordinates are pixels from the bottom-left.
class CardPainter {
 public:
  CardPainter(int width, int height, std::string_view name);
  // Paints into a texture someone else keeps (a deferred texture's recipe gets one); such a painter
  // has no sprite() of its own.
  explicit CardPainter(engine::Texture& target);

  int width() const { return width_; }
  int height() const { return height_; }

  // A vertical gradient from `bottom` to `top` inside a rounded rectangle, transparent outside it.
  void roundedCard(engine::Color bottom, engine::Color top, float cornerRadius);
  // A rounded frame of this thickness along the card's edge.
  void frame(engine::Color colour, float cornerRadius, float thickness);
  void disc(engine::Vector2 centre, float radius, engine::Color colour);
  // A stroke with round ends.
  void stroke(engine::Vector2 from, engine::Vector2 to, float thickness, engine::Color colour);
  void box(float xMin, float yMin, float xMax, float yMax, engine::Color colour);
  // Words in block letters, centred on x, their bottom at y; the letters shrink to fit the width.
  void words(std::string_view text, float centreX, float y, int scale, engine::Color colour);
  // A cricket ball: red leather with its seam.
  void ball(engine::Vector2 centre, float radius);
  // A cup on a plinth, its base centred at `base`.
  void trophy(engine::Vector2 base, float height, engine::Color gold);

  std::shared_ptr<engine::Sprite> sprite() const;

 private:
  // Lays `colour` over the pixel with its alpha times `coverage`.
  void blend(int x, int y, engine::Color colour, float coverage);
  // Coverage of a pixel by a shape `distance` pixels inside (negative: outside) its edge.
  static float cover(float distance);
  float roundedInside(float x, float y, float inset, float radius) const;

  int width_;
  int height_;
  std::shared_ptr<engine::Texture> texture_;
  engine::Texture* target_;
};

}  // namespace art
