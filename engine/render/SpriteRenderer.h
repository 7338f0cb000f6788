#pragma once

#include <memory>

#include "engine/core/Color.h"
#include "engine/render/RenderComponent.h"
#include "engine/render/Sprite.h"

namespace engine {

// Draws a sprite in the world, in the xy plane of its object, sized by the sprite's pixels per unit and
// placed by its pivot. Sprites blend and sort by sorting order, then back to front.
class SpriteRenderer : public RenderComponent {
 public:
  SpriteRenderer() = default;
  explicit SpriteRenderer(std::shared_ptr<Sprite> sprite) : sprite_(std::move(sprite)) {}
  SpriteRenderer(const SpriteRenderer& other) = default;

  // The picture drawn; none draws nothing.
  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void setSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
  // Multiplies the sprite's pixels.
  Color color() const { return color_; }
  void setColor(Color color) { color_ = color; }
  // Mirrors the picture left to right / top to bottom around the pivot.
  bool flipX() const { return flipX_; }
  void setFlipX(bool flip) { flipX_ = flip; }
  bool flipY() const { return flipY_; }
  void setFlipY(bool flip) { flipY_ = flip; }

  Bounds bounds() const override;
  void submit(RenderQueue& queue, const CameraView& view) override;

 protected:
  std::shared_ptr<Material> defaultMaterial() const override;

 private:
  Matrix4 quadMatrix() const;

  std::shared_ptr<Sprite> sprite_;
  Color color_ = Color::white();
  bool flipX_ = false;
  bool flipY_ = false;
};

}  // namespace engine
