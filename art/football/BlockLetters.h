#pragma once

#include <string_view>

#include "engine/core/Color.h"
#include "engine/render/Texture.h"

namespace art {

// Capital letters, digits and a few marks drawn as 5 x 7 blocks, for painting short words into
// textures (advertising boards) without a font file.
class BlockLetters {
 public:
  static constexpr int kGlyphWidth = 5;
  static constexpr int kGlyphHeight = 7;
  // Blocks between two letters.
  static constexpr int kSpacing = 1;

  // The width in pixels of `text` drawn with blocks of `scale` pixels.
  static int width(std::string_view text, int scale);
  // Paints `text` with its bottom-left corner at (x, y) (y counted from the bottom), each block `scale`
  // pixels square; characters without a glyph leave a gap.
  static void draw(engine::Texture& texture, std::string_view text, int x, int y, int scale,
                   engine::Color colour);
  // True when block (column, row) of the glyph for `c` is set; row 0 is the top row.
  static bool isSet(char c, int column, int row);
};

}  // namespace art
