#pragma once

#include <memory>
#include <string>

#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/render/Texture.h"

namespace engine {

// A picture cut from a texture: the pixel rectangle it covers, the point it is placed by and how many
// texture pixels make one world unit. Screen images, sprite renderers and overlay drawing all use it.
struct Sprite {
  // The texture the picture is cut from; a sprite with none draws nothing.
  std::shared_ptr<Texture> texture;
  // The covered pixels of the texture, x and y at the bottom-left.
  Rect rect;
  // The placing point as a fraction of the rectangle: (0.5, 0.5) is the centre, (0, 0) the bottom-left.
  Vector2 pivot{0.5f, 0.5f};
  // Texture pixels per world unit for sprite renderers; screen images draw one pixel per pixel.
  float pixelsPerUnit = 100.0f;
  // Edges in pixels (left, bottom, right, top) that keep their size when a screen image stretches the
  // sprite (nine-slice drawing); all zero stretches the whole picture.
  float borderLeft = 0.0f;
  float borderBottom = 0.0f;
  float borderRight = 0.0f;
  float borderTop = 0.0f;
  // A name for logs and debugging.
  std::string name;

  // A sprite over a rectangle of a texture.
  static std::shared_ptr<Sprite> create(std::shared_ptr<Texture> texture, Rect rect,
                                        Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f) {
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = std::move(texture);
    sprite->rect = rect;
    sprite->pivot = pivot;
    sprite->pixelsPerUnit = pixelsPerUnit;
    return sprite;
  }
  // A sprite over the whole of a texture.
  static std::shared_ptr<Sprite> create(std::shared_ptr<Texture> texture) {
    const Rect whole = texture ? Rect(0, 0, float(texture->width()), float(texture->height())) : Rect();
    return create(std::move(texture), whole);
  }

  // The covered rectangle in texture coordinates, [0, 1] across the texture.
  Rect uvRect() const {
    if (!texture || texture->empty()) return {0, 0, 1, 1};
    const float w = float(texture->width());
    const float h = float(texture->height());
    return {rect.x / w, rect.y / h, rect.width / w, rect.height / h};
  }
  // The size in world units when a sprite renderer draws it.
  Vector2 worldSize() const { return rect.size() / pixelsPerUnit; }
  // True when the sprite has nine-slice edges.
  bool hasBorder() const { return borderLeft > 0 || borderBottom > 0 || borderRight > 0 || borderTop > 0; }
};

}  // namespace engine
