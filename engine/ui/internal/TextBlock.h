#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/render/Font.h"
#include "engine/render/Texture.h"
#include "engine/render/TextAnchor.h"
#include "engine/ui/UiPainter.h"

namespace engine {

// Text broken into lines and rasterised at one pixel size, ready to be placed in a rectangle.
struct TextBlock {
  // One rasterised line and its advance in pixels.
  struct Line {
    std::shared_ptr<Texture> texture;
    float width = 0.0f;
  };

  std::vector<Line> lines;
  // Pixels from one line's top to the next one's.
  float lineAdvance = 0.0f;
  float lineHeight = 0.0f;

  // Breaks `text` at '\n' and, when `wrapWidth` is above zero, between words so lines fit that many
  // pixels (a word longer than the width keeps a line to itself), then rasterises every line.
  static TextBlock build(Font& font, std::string_view text, int pixelSize, float wrapWidth,
                         float lineSpacing);

  // The size in pixels of the whole block.
  Vector2 size() const;
  // Draws the block aligned in `rect` (layout units, `pixelScale` pixels each), lines pixel-aligned.
  void draw(UiPainter& painter, const Rect& rect, TextAnchor alignment, Color color) const;
};

}  // namespace engine
