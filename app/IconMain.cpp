// Writes the game's icon as a PNG at build time, so the installed desktop entry shows our own art:
//   turfmark_icon FILE SIZE
#include <charconv>
#include <cstdio>
#include <string_view>

#include "art/textures/GameIcon.h"
#include "engine/render/PngFile.h"

int main(int argc, char** argv) {
  int size = 0;
  const std::string_view sizeText = argc == 3 ? argv[2] : "";
  const auto [end, error] = std::from_chars(sizeText.data(), sizeText.data() + sizeText.size(), size);
  if (argc != 3 || error != std::errc() || end != sizeText.data() + sizeText.size() || size <= 0) {
    std::fprintf(stderr, "usage: turfmark_icon FILE SIZE\n");
    return 2;
  }
  return engine::png::write(argv[1], *art::GameIcon::make(size)) ? 0 : 1;
}
