/*
 * Converts between the engine's RGBA pixels, held bottom row first, and PNG files through the stb
 * image libraries. Both directions turn the rows over, so a picture written and read back keeps
 * its orientation, but write() drops alpha and it comes back opaque. Failures are logged and show
 * in the return value.
 */
#include "engine/render/PngFile.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <cstring>
#include <vector>

#include "engine/core/Log.h"

namespace engine::png {

bool write(const std::filesystem::path& file, const Texture& image) {
  if (image.empty()) {
    log::error("screenshot: nothing to write to " + file.string());
    return false;
  }
  const int w = image.width();
  const int h = image.height();
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(w) * h * 3);
  const auto& rgba = image.bytes();
  for (int y = 0; y < h; ++y) {
    // Image files list rows from the top; our rows start at the bottom.
    const std::uint8_t* source = &rgba[static_cast<std::size_t>(h - 1 - y) * w * 4];
    std::uint8_t* target = &rgb[static_cast<std::size_t>(y) * w * 3];
    // Copies red, green and blue and skips the fourth byte: pixel 2 goes from source byte 8 to
    // target byte 6.
    for (int x = 0; x < w; ++x) std::memcpy(target + x * 3, source + x * 4, 3);
  }
  if (stbi_write_png(file.string().c_str(), w, h, 3, rgb.data(), w * 3) == 0) {
    log::error("screenshot: cannot write " + file.string());
    return false;
  }
  return true;
}

std::optional<Texture> read(const std::filesystem::path& file) {
  int w = 0;
  int h = 0;
  int channels = 0;
  // The final 4 makes stb deliver RGBA whatever the file holds, which the row copy below relies
  // on.
  stbi_uc* pixels = stbi_load(file.string().c_str(), &w, &h, &channels, 4);
  if (!pixels) {
    log::error("png: cannot read " + file.string());
    return std::nullopt;
  }
  Texture image(w, h);
  auto& target = image.mutableBytes();
  for (int y = 0; y < h; ++y) {
    std::memcpy(&target[static_cast<std::size_t>(y) * w * 4],
                pixels + static_cast<std::size_t>(h - 1 - y) * w * 4, static_cast<std::size_t>(w) * 4);
  }
  stbi_image_free(pixels);
  image.markChanged();
  return image;
}

}  // namespace engine::png
