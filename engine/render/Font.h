#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/core/Vector2.h"
#include "engine/render/Texture.h"

namespace engine {

// Turns UTF-8 text into pixels: the interface the screen texts, overlay labels and 3D text draw through.
// The platform installs the real fonts at start-up; where none is installed (or its file is missing)
// `get` returns null and text is not drawn.
class Font {
 public:
  // The faces the game uses.
  enum class Style { Regular, Bold };

  virtual ~Font() = default;

  // The size in pixels of one line of text at this pixel size: its advance and the line height.
  virtual Vector2 measure(std::string_view utf8, int pixelSize) = 0;
  // The distance from one baseline to the next at this pixel size.
  virtual float lineHeight(int pixelSize) = 0;
  // The height above the baseline at this pixel size.
  virtual float ascent(int pixelSize) = 0;
  // One line of text as a white texture whose alpha is the glyph coverage, measure() in size, bottom row
  // first; null for empty text. Asking again for the same text and size gives the same texture.
  virtual std::shared_ptr<Texture> rasterize(std::string_view utf8, int pixelSize) = 0;

  // The installed font of this style; null when there is none.
  static std::shared_ptr<Font> get(Style style = Style::Regular);
  // Installs (or, with null, removes) the font of a style.
  static void install(Style style, std::shared_ptr<Font> font);
  // Grows with every install: text drawn and kept is drawn again once it moves on.
  static std::uint64_t installCount();
};

}  // namespace engine
