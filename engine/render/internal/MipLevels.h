#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// One reduced copy of an RGBA8 image.
struct MipLevel {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> bytes;
};

// The mip chain below an RGBA8 image of `width` x `height`, halving each side (rounding down, never below
// one pixel) until one pixel is left; each pixel is the rounded mean of the up to four it covers.
// Made here rather than by the driver, which on software GL compiles shaders to do it.
std::vector<MipLevel> smallerMipLevels(int width, int height, const std::vector<std::uint8_t>& bytes);

}  // namespace engine
