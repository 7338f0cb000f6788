#include "engine/ui/Image.h"

#include <algorithm>

namespace engine {

Vector2 Image::nativeSize() const {
  return sprite_ ? sprite_->rect.size() : Vector2::zero();
}

void Image::draw(UiPainter& painter, const Rect& rect) {
  const Color color = drawColor();
  if (!sprite_ || !sprite_->texture) {
    painter.quad(rect, color, nullptr, {0, 0, 1, 1}, material());
    return;
  }
  if (type_ == Type::Sliced && sprite_->hasBorder()) {
    drawSliced(painter, rect, color);
    return;
  }
  if (type_ == Type::Filled) {
    drawFilled(painter, rect, color);
    return;
  }
  Rect target = rect;
  const Vector2 native = nativeSize();
  if (preserveAspect_ && native.x > 0.0f && native.y > 0.0f && rect.height > 0.0f) {
    const float aspect = native.x / native.y;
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
  const Rect uv = s.uvRect();
  // Borders larger than the rectangle shrink together, so opposite corners meet but never overlap.
  const float fitX = std::min(1.0f, rect.width / std::max(1e-6f, s.borderLeft + s.borderRight));
  const float fitY = std::min(1.0f, rect.height / std::max(1e-6f, s.borderBottom + s.borderTop));
  const float xs[4] = {rect.xMin(), rect.xMin() + s.borderLeft * fitX, rect.xMax() - s.borderRight * fitX,
                       rect.xMax()};
  const float ys[4] = {rect.yMin(), rect.yMin() + s.borderBottom * fitY, rect.yMax() - s.borderTop * fitY,
                       rect.yMax()};
  const float us[4] = {uv.xMin(), uv.xMin() + s.borderLeft / float(s.texture->width()),
                       uv.xMax() - s.borderRight / float(s.texture->width()), uv.xMax()};
  const float vs[4] = {uv.yMin(), uv.yMin() + s.borderBottom / float(s.texture->height()),
                       uv.yMax() - s.borderTop / float(s.texture->height()), uv.yMax()};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      painter.quad(Rect(xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]), color,
                   s.texture, Rect(us[column], vs[row], us[column + 1] - us[column], vs[row + 1] - vs[row]),
                   material());
    }
  }
}

void Image::drawFilled(UiPainter& painter, const Rect& rect, Color color) {
  Rect target = rect;
  Rect uv = sprite_->uvRect();
  const bool fromFar = fillOrigin_ == FillOrigin::RightOrTop;
  if (fillMethod_ == FillMethod::Horizontal) {
    target.width = rect.width * fillAmount_;
    const float uvWidth = uv.width * fillAmount_;
    if (fromFar) {
      target.x = rect.xMax() - target.width;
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
  painter.quad(target, color, sprite_->texture, uv, material());
}

}  // namespace engine
