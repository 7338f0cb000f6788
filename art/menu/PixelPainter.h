#pragma once

#include <functional>
#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace art {

// Paints smooth-edged shapes into a texture, in pixels from the bottom-left: each shape is a signed
// distance (negative inside), so every edge is blended over one pixel at any size.
class PixelPainter {
 public:
  using Distance = std::function<float(engine::Vector2 point)>;

  PixelPainter(int width, int height, engine::Color fill = engine::Color::clear());
  // Paints into `target`, which outlives the painter (a deferred texture's recipe, most often).
  explicit PixelPainter(engine::Texture& target);

  // A sprite whose pixels `paint` fills the first time anything draws or reads them: a run that never
  // shows the picture never paints it.
  static std::shared_ptr<engine::Sprite> deferredSprite(int width, int height,
                                                        std::function<void(PixelPainter&)> paint);

  int width() const { return width_; }
  int height() const { return height_; }

  // Blends `colour` over every pixel by how much of it lies inside the shape.
  void shape(const Distance& distance, engine::Color colour);
  // The same over the pixels of `box` only (a shape known to lie inside it, painted faster).
  void shape(const Distance& distance, engine::Color colour, const engine::Rect& box);

  void verticalGradient(engine::Color bottom, engine::Color top);
  void rect(const engine::Rect& box, engine::Color colour, float cornerRadius = 0.0f);
  void disc(engine::Vector2 centre, float radius, engine::Color colour);
  void ring(engine::Vector2 centre, float radius, float thickness, engine::Color colour);
  // A stroke of this thickness with round ends.
  void line(engine::Vector2 from, engine::Vector2 to, float thickness, engine::Color colour);
  // A triangle, corners in any order.
  void triangle(engine::Vector2 a, engine::Vector2 b, engine::Vector2 c, engine::Color colour);

  // The texture the painter made; null for one painting into a given texture.
  std::shared_ptr<engine::Texture> texture() const { return texture_; }
  // The texture as a sprite whose size is its pixels (of a painter that made its texture).
  std::shared_ptr<engine::Sprite> sprite() const;

 private:
  int width_;
  int height_;
  std::shared_ptr<engine::Texture> texture_;
  engine::Texture* target_;
};

}  // namespace art
