/*
 * Draws short texts as block letters straight into a texture's pixels. The shapes sit in a
 * constant table of strings: isSet() finds the entry for a character and reads one block of it,
 * and draw() asks it about each block position and paints the set ones as squares. width() uses
 * the same letter step, so a caller can centre a text before drawing it. Nothing is kept between
 * calls.
 */
#include "art/football/BlockLetters.h"

#include <array>
#include <cctype>

namespace art {

namespace {

// One character and its picture. Each row string needs all five characters, blanks included,
// because isSet() indexes it by column without looking at its length.
struct Glyph {
  char c;
  std::array<const char*, BlockLetters::kGlyphHeight> rows;
};

// Each row reads left to right; '#' is a block.
constexpr Glyph kGlyphs[] = {
    {'A', {" ### ", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"}},
    {'B', {"#### ", "#   #", "#   #", "#### ", "#   #", "#   #", "#### "}},
    {'C', {" ####", "#    ", "#    ", "#    ", "#    ", "#    ", " ####"}},
    {'D', {"#### ", "#   #", "#   #", "#   #", "#   #", "#   #", "#### "}},
    {'E', {"#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#####"}},
    {'F', {"#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#    "}},
    {'G', {" ####", "#    ", "#    ", "#  ##", "#   #", "#   #", " ### "}},
    {'H', {"#   #", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"}},
    {'I', {"#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "#####"}},
    {'J', {"  ###", "    #", "    #", "    #", "    #", "#   #", " ### "}},
    {'K', {"#   #", "#  # ", "# #  ", "##   ", "# #  ", "#  # ", "#   #"}},
    {'L', {"#    ", "#    ", "#    ", "#    ", "#    ", "#    ", "#####"}},
    {'M', {"#   #", "## ##", "# # #", "# # #", "#   #", "#   #", "#   #"}},
    {'N', {"#   #", "##  #", "# # #", "#  ##", "#   #", "#   #", "#   #"}},
    {'O', {" ### ", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "}},
    {'P', {"#### ", "#   #", "#   #", "#### ", "#    ", "#    ", "#    "}},
    {'Q', {" ### ", "#   #", "#   #", "#   #", "# # #", "#  # ", " ## #"}},
    {'R', {"#### ", "#   #", "#   #", "#### ", "# #  ", "#  # ", "#   #"}},
    {'S', {" ####", "#    ", "#    ", " ### ", "    #", "    #", "#### "}},
    {'T', {"#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  "}},
    {'U', {"#   #", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "}},
    {'V', {"#   #", "#   #", "#   #", "#   #", "#   #", " # # ", "  #  "}},
    {'W', {"#   #", "#   #", "#   #", "# # #", "# # #", "## ##", "#   #"}},
    {'X', {"#   #", "#   #", " # # ", "  #  ", " # # ", "#   #", "#   #"}},
    {'Y', {"#   #", "#   #", " # # ", "  #  ", "  #  ", "  #  ", "  #  "}},
    {'Z', {"#####", "    #", "   # ", "  #  ", " #   ", "#    ", "#####"}},
    {'0', {" ### ", "#   #", "#  ##", "# # #", "##  #", "#   #", " ### "}},
    {'1', {"  #  ", " ##  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "}},
    {'2', {" ### ", "#   #", "    #", "   # ", "  #  ", " #   ", "#####"}},
    {'3', {"#### ", "    #", "    #", " ### ", "    #", "    #", "#### "}},
    {'4', {"   # ", "  ## ", " # # ", "#  # ", "#####", "   # ", "   # "}},
    {'5', {"#####", "#    ", "#### ", "    #", "    #", "#   #", " ### "}},
    {'6', {" ### ", "#    ", "#    ", "#### ", "#   #", "#   #", " ### "}},
    {'7', {"#####", "    #", "   # ", "  #  ", " #   ", " #   ", " #   "}},
    {'8', {" ### ", "#   #", "#   #", " ### ", "#   #", "#   #", " ### "}},
    {'9', {" ### ", "#   #", "#   #", " ####", "    #", "    #", " ### "}},
    {'!', {"  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "     ", "  #  "}},
    {'.', {"     ", "     ", "     ", "     ", "     ", "     ", "  #  "}},
    {'-', {"     ", "     ", "     ", " ### ", "     ", "     ", "     "}},
    {'+', {"     ", "  #  ", "  #  ", "#####", "  #  ", "  #  ", "     "}},
};

// Searches the table from the start, with lower-case letters folded to capitals, so 'a' and 'A'
// look the same. Returns null for a character that is not in the table, a space for instance.
const Glyph* glyphFor(char c) {
  // toupper() is not defined for negative values other than EOF, hence the cast to unsigned char
  // first.
  const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (const Glyph& g : kGlyphs) {
    if (g.c == upper) return &g;
  }
  return nullptr;
}

}  // namespace

bool BlockLetters::isSet(char c, int column, int row) {
  const Glyph* g = glyphFor(c);
  // Tested before the table is indexed, so a position outside the glyph reads as an empty block.
  if (!g || column < 0 || column >= kGlyphWidth || row < 0 || row >= kGlyphHeight) return false;
  return g->rows[static_cast<std::size_t>(row)][column] == '#';
}

int BlockLetters::width(std::string_view text, int scale) {
  // Without this, an empty text would come out as minus one spacing, a negative width.
  if (text.empty()) return 0;
  const int letters = static_cast<int>(text.size());
  // The last letter has no spacing after it: three letters at scale 5 give (3 * 6 - 1) * 5 = 85
  // pixels.
  return (letters * (kGlyphWidth + kSpacing) - kSpacing) * scale;
}

void BlockLetters::draw(engine::Texture& texture, std::string_view text, int x, int y, int scale,
                        engine::Color colour) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The step depends on the position alone, so a character without a glyph takes a full letter's
    // room, as width() assumes.
    const int left = x + static_cast<int>(i) * (kGlyphWidth + kSpacing) * scale;
    for (int row = 0; row < kGlyphHeight; ++row) {
      for (int column = 0; column < kGlyphWidth; ++column) {
        if (!isSet(text[i], column, row)) continue;
        // Glyph rows count down and pixel rows count up: at scale 5, row 0 starts at y + 30 and
        // row 6 at y.
        const int bottom = y + (kGlyphHeight - 1 - row) * scale;
        for (int py = 0; py < scale; ++py) {
          for (int px = 0; px < scale; ++px)
            texture.setPixel(left + column * scale + px, bottom + py, colour);
        }
      }
    }
  }
}

}  // namespace art
