/*
 * Turns a string into rasterised lines and places them in a rectangle. The build step splits the
 * text through breakLines and keeps one texture and one measured width for each line; size and
 * draw then work from those stored values alone, without the font. Stored measures are in pixels,
 * and draw scales them into the painter's layout units.
 */
#include "engine/ui/internal/TextBlock.h"

#include <algorithm>

namespace engine {

namespace {

std::vector<std::string> breakLines(Font& font, std::string_view text, int pixelSize, float wrapWidth) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (true) {
    // With no newline left, find gives npos and min turns it into the end of the text. A trailing
    // newline still yields a last, empty line: "a\n" gives "a" and "".
    const std::size_t end = std::min(text.find('\n', start), text.size());
    const std::string_view paragraph = text.substr(start, end - start);
    if (wrapWidth <= 0.0f || font.measure(paragraph, pixelSize).x <= wrapWidth) {
      lines.emplace_back(paragraph);
    } else {
      std::string line;
      std::size_t wordStart = 0;
      while (wordStart <= paragraph.size()) {
        const std::size_t wordEnd = std::min(paragraph.find(' ', wordStart), paragraph.size());
        const std::string_view word = paragraph.substr(wordStart, wordEnd - wordStart);
        std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
        // An empty line takes the next word without measuring it, so a word wider than the limit
        // still gets placed and the loop moves on.
        if (line.empty() || font.measure(candidate, pixelSize).x <= wrapWidth) {
          line = std::move(candidate);
        } else {
          lines.push_back(std::move(line));
          line = std::string(word);
        }
        wordStart = wordEnd + 1;
      }
      lines.push_back(std::move(line));
    }
    if (end >= text.size()) break;
    start = end + 1;
  }
  return lines;
}

}  // namespace

TextBlock TextBlock::build(Font& font, std::string_view text, int pixelSize, float wrapWidth,
                           float lineSpacing) {
  TextBlock block;
  block.lineHeight = font.lineHeight(pixelSize);
  block.lineAdvance = block.lineHeight * lineSpacing;
  if (text.empty()) return block;
  for (const std::string& line : breakLines(font, text, pixelSize, wrapWidth)) {
    block.lines.push_back({font.rasterize(line, pixelSize), font.measure(line, pixelSize).x});
  }
  return block;
}

Vector2 TextBlock::size() const {
  float width = 0.0f;
  for (const Line& line : lines) width = std::max(width, line.width);
  // The last line adds its own height, not a full advance: three lines of height 20 advancing by
  // 30 measure 20 + 2 * 30 = 80.
  const float height = lines.empty() ? 0.0f : lineHeight + lineAdvance * float(lines.size() - 1);
  return {width, height};
}

void TextBlock::draw(UiPainter& painter, const Rect& rect, TextAnchor alignment, Color color) const {
  if (lines.empty()) return;
  const float toLayout = 1.0f / std::max(1e-6f, painter.pixelScale());
  // Reads the anchor as row * 3 + column, rows from the top: value 5 is column 2 of row 1, right
  // and middle. Reordering the enumeration would break this.
  const int column = static_cast<int>(alignment) % 3;
  const int row = static_cast<int>(alignment) / 3;
  const float height = size().y * toLayout;
  float top = rect.yMax();
  if (row == 1) top = rect.center().y + height * 0.5f;
  if (row == 2) top = rect.yMin() + height;
  for (const Line& line : lines) {
    if (line.texture && !line.texture->empty()) {
      const float width = float(line.texture->width()) * toLayout;
      const float lineHeightHere = float(line.texture->height()) * toLayout;
      float x = rect.xMin();
      if (column == 1) x = rect.center().x - line.width * toLayout * 0.5f;
      if (column == 2) x = rect.xMax() - line.width * toLayout;
      painter.pixelAlignedQuad(Rect(x, top - lineHeightHere, width, lineHeightHere), color, line.texture);
    }
    top -= lineAdvance * toLayout;
  }
}

}  // namespace engine
