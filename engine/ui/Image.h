#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A picture on the screen: a sprite (or plain colour without one) tinted by its colour, stretched over
// the element's rectangle, nine-sliced by the sprite's borders, or cut down to a filled fraction.
class Image : public Graphic {
 public:
  // How the sprite covers the rectangle.
  enum class Type {
    Simple,  // stretched (or fitted, with preserveAspect)
    Sliced,  // corners kept at their size, edges and middle stretched
    Filled   // only `fillAmount` of it, cut from `fillOrigin` along `fillMethod`
  };
  // Which way a filled image fills.
  enum class FillMethod { Horizontal, Vertical };
  // The side a fill starts from.
  enum class FillOrigin { LeftOrBottom, RightOrTop };

  Image() = default;
  explicit Image(std::shared_ptr<Sprite> sprite, Color color = Color::white())
      : Graphic(color), sprite_(std::move(sprite)) {}

  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  // A sprite is not changed in place once shown: what the canvas drew of it is kept until a new one is set.
  void setSprite(std::shared_ptr<Sprite> sprite) { restyle(sprite_, std::move(sprite)); }
  Type type() const { return type_; }
  void setType(Type type) { restyle(type_, type); }
  // Fits the sprite inside the rectangle at its own aspect ratio, centred.
  bool preserveAspect() const { return preserveAspect_; }
  void setPreserveAspect(bool on) { restyle(preserveAspect_, on); }
  FillMethod fillMethod() const { return fillMethod_; }
  void setFillMethod(FillMethod method) { restyle(fillMethod_, method); }
  FillOrigin fillOrigin() const { return fillOrigin_; }
  void setFillOrigin(FillOrigin origin) { restyle(fillOrigin_, origin); }
  // The shown fraction of a filled image, 0..1.
  float fillAmount() const { return fillAmount_; }
  void setFillAmount(float amount) { restyle(fillAmount_, mathf::clamp01(amount)); }

  // The sprite's own size in canvas units (one sprite pixel each); zero without a sprite.
  Vector2 nativeSize() const;

  void draw(UiPainter& painter, const Rect& rect) override;

 private:
  void drawSliced(UiPainter& painter, const Rect& rect, Color color);
  void drawFilled(UiPainter& painter, const Rect& rect, Color color);

  std::shared_ptr<Sprite> sprite_;
  Type type_ = Type::Simple;
  bool preserveAspect_ = false;
  FillMethod fillMethod_ = FillMethod::Horizontal;
  FillOrigin fillOrigin_ = FillOrigin::LeftOrBottom;
  float fillAmount_ = 1.0f;
};

}  // namespace engine
