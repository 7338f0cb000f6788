#pragma once

#include <string>

#include "engine/render/TextAnchor.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/internal/TextBlock.h"

namespace engine {

// A text on the screen, in the installed font, aligned nine ways in the element's rectangle and
// wrapped at its width. It is rasterised at the size it shows in pixels and kept until the text, size,
// style or width change.
class Text : public Graphic {
 public:
  Text();
  explicit Text(std::string text, int fontSize = 14);

  const std::string& text() const { return text_; }
  void setText(std::string text) { restyle(text_, std::move(text)); }
  // The height of a line in canvas units.
  int fontSize() const { return fontSize_; }
  void setFontSize(int size) { restyle(fontSize_, size); }
  TextAnchor alignment() const { return alignment_; }
  void setAlignment(TextAnchor alignment) { restyle(alignment_, alignment); }
  bool bold() const { return bold_; }
  void setBold(bool bold) { restyle(bold_, bold); }
  // Breaks lines between words to fit the width; off, lines run past the edges.
  bool wrap() const { return wrap_; }
  void setWrap(bool wrap) { restyle(wrap_, wrap); }
  // Line advance as a multiple of the font's line height.
  float lineSpacing() const { return lineSpacing_; }
  void setLineSpacing(float spacing) { restyle(lineSpacing_, spacing); }

  // The size the text takes unwrapped, in canvas units; zero with no font installed.
  Vector2 preferredSize() const;

  void draw(UiPainter& painter, const Rect& rect) override;

 private:
  // What the cached block was made from, besides the text (kept in `cachedText_`).
  struct CacheKey {
    int pixelSize = 0;
    bool bold = false;
    float wrapWidth = 0.0f;
    float lineSpacing = 1.0f;
    const Font* font = nullptr;
    bool operator==(const CacheKey&) const = default;
  };

  std::shared_ptr<Font> font() const;

  std::string text_;
  int fontSize_ = 14;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  bool bold_ = false;
  bool wrap_ = true;
  float lineSpacing_ = 1.0f;
  CacheKey cachedKey_;
  std::string cachedText_;
  TextBlock cached_;
};

}  // namespace engine
