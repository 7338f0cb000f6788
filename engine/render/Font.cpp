/*
 * Keeps one program-wide font slot per style, empty until install() fills it. The counter moves on
 * each install, even of null or the same font, so callers can spot stale text.
 */
#include "engine/render/Font.h"

#include <array>
#include <cstdint>

namespace engine {

namespace {

std::array<std::shared_ptr<Font>, 2>& installed() {
  static std::array<std::shared_ptr<Font>, 2> fonts;
  return fonts;
}

std::uint64_t installs = 0;

}  // namespace

std::shared_ptr<Font> Font::get(Style style) {
  return installed()[static_cast<std::size_t>(style)];
}

void Font::install(Style style, std::shared_ptr<Font> font) {
  installed()[static_cast<std::size_t>(style)] = std::move(font);
  ++installs;
}

std::uint64_t Font::installCount() {
  return installs;
}

}  // namespace engine
