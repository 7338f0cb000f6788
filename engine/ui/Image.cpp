/*
 * Draws a sprite or a plain colour into the element's rectangle through UiPainter. draw() picks
 * one route: filled images go to drawFilled(), sprites with borders in sliced mode to
 * drawSliced(), and the rest become a single quad, fitted to the sprite's aspect if asked. The
 * aspect setting has no effect on the filled and nine-sliced routes. The tint from drawColor() and
 * the material go with each quad.
 */
#include "engine/ui/Image.h"

#include "engine/render/SliceLines.h"

namespace engine {

Vector2 Image::nativeSize() const {
  return sprite_ ? sprite_->rect.size() : Vector2::zero();
}

void Image::draw(UiPainter& painter, const Rect& rect) {
  const Color color = drawColor();
  // A filled image without a picture still shows its share of the plain rectangle (a progress bar).
  if (type_ == Type::Filled) {
    drawFilled(painter, rect, color);
    return;
  }
  if (!sprite_ || !sprite_->texture) {
    painter.quad(rect, color, nullptr, {0, 0, 1, 1}, material());
    return;
  }
  // A sliced image whose sprite has no border falls through and is drawn like a simple one.
  if (type_ == Type::Sliced && sprite_->hasBorder()) {
    drawSliced(painter, rect, color);
    return;
  }
  Rect target = rect;
  const Vector2 native = nativeSize();
  // These tests keep both divisions below away from zero.
  if (preserveAspect_ && native.x > 0.0f && native.y > 0.0f && rect.height > 0.0f) {
    const float aspect = native.x / native.y;
    // A 200x100 sprite in a 300x100 rectangle: 3 > 2, so the width becomes 200 and centring leaves
    // 50 free on each side.
    if (rect.width / rect.height > aspect) {
      target.width = rect.height * aspect;
    } else {
      target.height = rect.width / aspect;
    }
    target.x = rect.center().x - target.width * 0.5f;
    target.y = rect.center().y - target.height * 0.5f;
  }
  painter.quad(target, color, sprite_->texture, sprite_->uvRect(), material());
}

void Image::drawSliced(UiPainter& painter, const Rect& rect, Color color) {
  const Sprite& s = *sprite_;
  // One canvas unit per sprite pixel on the screen; pixels over the texture's size on it.
  const float width = float(s.texture->width());
  const float height = float(s.texture->height());
  // The borders go in twice, in canvas units for the rectangle and as texture fractions for the
  // picture: 8 pixels of a 64-pixel texture are 0.125.
  const SliceLines lines = SliceLines::cut(
      rect, {s.borderLeft, s.borderBottom, s.borderRight, s.borderTop}, s.uvRect(),
      {s.borderLeft / width, s.borderBottom / height, s.borderRight / width, s.borderTop / height});
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      painter.quad(lines.cell(column, row), color, s.texture, lines.textureCell(column, row), material());
    }
  }
}

void Image::drawFilled(UiPainter& painter, const Rect& rect, Color color) {
  const bool pictured = sprite_ && sprite_->texture;
  Rect target = rect;
  Rect uv = pictured ? sprite_->uvRect() : Rect(0, 0, 1, 1);
  const bool fromFar = fillOrigin_ == FillOrigin::RightOrTop;
  if (fillMethod_ == FillMethod::Horizontal) {
    // Rectangle and texture are cut by the same fraction, so the picture is cropped and not
    // squeezed. At 0.25 from the right, a rectangle 200 wide at x = 100 becomes 50 wide at x = 250
    // and shows the last quarter of the sprite.
    target.width = rect.width * fillAmount_;
    const float uvWidth = uv.width * fillAmount_;
    if (fromFar) {
      target.x = rect.xMax() - target.width;
      // xMax() depends on the width, so this has to run before uv.width is cut down.
      uv.x = uv.xMax() - uvWidth;
    }
    uv.width = uvWidth;
  } else {
    target.height = rect.height * fillAmount_;
    const float uvHeight = uv.height * fillAmount_;
    if (fromFar) {
      target.y = rect.yMax() - target.height;
      uv.y = uv.yMax() - uvHeight;
    }
    uv.height = uvHeight;
  }
  painter.quad(target, color, pictured ? sprite_->texture : nullptr, uv, material());
}

}  // namespace engine
