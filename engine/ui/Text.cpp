#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// The dark grey texts start in: readable on the light panels most screens use.
constexpr Color kDefaultTextColor{0.196f, 0.196f, 0.196f, 1.0f};

}  // namespace

Text::Text() : Graphic(kDefaultTextColor) {}

Text::Text(std::string text, int fontSize)
    : Graphic(kDefaultTextColor), text_(std::move(text)), fontSize_(fontSize) {}

std::shared_ptr<Font> Text::font() const {
  std::shared_ptr<Font> font = Font::get(bold_ ? Font::Style::Bold : Font::Style::Regular);
  return font || !bold_ ? font : Font::get(Font::Style::Regular);
}

Vector2 Text::preferredSize() const {
  const std::shared_ptr<Font> f = font();
  if (!f || text_.empty() || fontSize_ <= 0) return Vector2::zero();
  return TextBlock::build(*f, text_, fontSize_, 0.0f, lineSpacing_).size();
}

void Text::draw(UiPainter& painter, const Rect& rect) {
  const std::shared_ptr<Font> f = font();
  if (!f || text_.empty() || fontSize_ <= 0) return;
  const float scale = painter.pixelScale();
  const CacheKey key{std::max(1, int(std::lround(float(fontSize_) * scale))), bold_,
                     wrap_ ? std::round(rect.width * scale) : 0.0f, lineSpacing_, f.get()};
  // Compared in place: copying the text to make a key would cost an allocation per text every frame.
  if (!(key == cachedKey_) || text_ != cachedText_) {
    cached_ = TextBlock::build(*f, text_, key.pixelSize, key.wrapWidth, key.lineSpacing);
    cachedKey_ = key;
    cachedText_ = text_;
  }
  cached_.draw(painter, rect, alignment_, drawColor());
}

}  // namespace engine
