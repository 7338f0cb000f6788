#include "engine/render/internal/MipLevels.h"

#include <algorithm>

namespace engine {

namespace {

MipLevel halve(int width, int height, const std::uint8_t* from) {
  MipLevel level;
  level.width = std::max(1, width / 2);
  level.height = std::max(1, height / 2);
  level.bytes.resize(static_cast<std::size_t>(level.width) * level.height * 4);
  auto at = [&](int x, int y) { return from + (static_cast<std::size_t>(y) * width + x) * 4; };
  for (int y = 0; y < level.height; ++y) {
    const int y0 = std::min(2 * y, height - 1);
    const int y1 = std::min(2 * y + 1, height - 1);
    for (int x = 0; x < level.width; ++x) {
      const int x0 = std::min(2 * x, width - 1);
      const int x1 = std::min(2 * x + 1, width - 1);
      const std::uint8_t* a = at(x0, y0);
      const std::uint8_t* b = at(x1, y0);
      const std::uint8_t* c = at(x0, y1);
      const std::uint8_t* d = at(x1, y1);
      std::uint8_t* out = &level.bytes[(static_cast<std::size_t>(y) * level.width + x) * 4];
      for (int k = 0; k < 4; ++k) out[k] = static_cast<std::uint8_t>((a[k] + b[k] + c[k] + d[k] + 2) / 4);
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
