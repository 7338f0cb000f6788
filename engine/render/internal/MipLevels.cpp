#include "engine/render/internal/MipLevels.h"

#include <algorithm>

namespace engine {

namespace {

MipLevel halve(int width, int height, const std::uint8_t* from) {
  MipLevel level;
  level.width = std::max(1, width / 2);
  level.height = std::max(1, height / 2);
  level.bytes.resize(static_cast<std::size_t>(level.width) * level.height * 4);
  // Pixels 2i and 2i + 1 both lie inside a side of two pixels or more (an odd side's last one is left
  // out); a side of one pixel is averaged with itself. So no pixel needs its neighbours clamped.
  const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
  const std::size_t nextColumn = width > 1 ? 4 : 0;
  const std::size_t nextRow = height > 1 ? rowBytes : 0;
  std::uint8_t* out = level.bytes.data();
  for (int y = 0; y < level.height; ++y) {
    const std::uint8_t* upper = from + static_cast<std::size_t>(2 * y) * rowBytes;
    const std::uint8_t* lower = upper + nextRow;
    for (int x = 0; x < level.width; ++x) {
      const std::size_t at = static_cast<std::size_t>(x) * 8;
      for (std::size_t k = 0; k < 4; ++k) {
        const int sum =
            upper[at + k] + upper[at + nextColumn + k] + lower[at + k] + lower[at + nextColumn + k];
        out[k] = static_cast<std::uint8_t>((sum + 2) / 4);
      }
      out += 4;
    }
  }
  return level;
}

}  // namespace

std::vector<MipLevel> smallerMipLevels(int width, int height, const std::vector<std::uint8_t>& bytes) {
  std::vector<MipLevel> levels;
  if (width <= 0 || height <= 0 || bytes.size() < static_cast<std::size_t>(width) * height * 4) return levels;
  const std::uint8_t* from = bytes.data();
  while (width > 1 || height > 1) {
    levels.push_back(halve(width, height, from));
    width = levels.back().width;
    height = levels.back().height;
    from = levels.back().bytes.data();
  }
  return levels;
}

}  // namespace engine
