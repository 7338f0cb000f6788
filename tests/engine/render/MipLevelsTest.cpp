/*
 * Checks the chain of smaller images made from a full-size RGBA one: first the sizes of the
 * levels, then one average worked out by hand, then whole chains against a slow reference. The
 * reference computes each level from the one just above it, as rounding at every step gives other
 * values than averaging the full image once.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/render/internal/MipLevels.h"

namespace {

struct ChainCase {
  int width, height;
  std::vector<std::pair<int, int>> sizes;  // of every level below the full-size one
};

// Halving rounds down and a side stops at 1: 5 x 3 gives 2 x 1 and then 1 x 1, while a 1 x 1 image
// has no smaller level.
TEST(MipLevelsTest, EachLevelHalvesBothSidesDownToOnePixel) {
  for (const ChainCase& c :
       {ChainCase{8, 2, {{4, 1}, {2, 1}, {1, 1}}}, ChainCase{5, 3, {{2, 1}, {1, 1}}}, ChainCase{1, 1, {}}}) {
    const std::vector<std::uint8_t> bytes(static_cast<std::size_t>(c.width) * c.height * 4, 7);
    const std::vector<engine::MipLevel> levels = engine::smallerMipLevels(c.width, c.height, bytes);
    ASSERT_EQ(levels.size(), c.sizes.size()) << c.width << "x" << c.height;
    for (std::size_t i = 0; i < levels.size(); ++i) {
      EXPECT_EQ(levels[i].width, c.sizes[i].first);
      EXPECT_EQ(levels[i].height, c.sizes[i].second);
      EXPECT_EQ(levels[i].bytes, std::vector<std::uint8_t>(levels[i].bytes.size(), 7)) << "flat stays flat";
    }
  }
}

TEST(MipLevelsTest, APixelIsTheRoundedMeanOfTheFourItCovers) {
  // A 2 x 2 image: channel k of pixel p holds a value of its own.
  const std::vector<std::uint8_t> bytes = {0,   10, 255, 1,  //
                                           100, 20, 255, 2,  //
                                           200, 30, 0,   3,  //
                                           255, 41, 0,   4};
  const std::vector<engine::MipLevel> levels = engine::smallerMipLevels(2, 2, bytes);
  ASSERT_EQ(levels.size(), 1u);
  // The first channel is (0 + 100 + 200 + 255 + 2) / 4 = 139. The last is (1 + 2 + 3 + 4 + 2) / 4
  // = 3, so a mean of 2.5 rounds up.
  EXPECT_EQ(levels[0].bytes, (std::vector<std::uint8_t>{139, 25, 128, 3}));
}

TEST(MipLevelsTest, OddAndThinImagesAverageThePixelsEachLevelPixelCovers) {
  // Every level pixel against the mean of the pixels at twice its place and one further (held at the
  // last one of a side of one pixel), worked out here one pixel at a time.
  for (const auto& [width, height] : {std::pair{7, 5}, std::pair{6, 1}, std::pair{1, 9}, std::pair{33, 18}}) {
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(width) * height * 4);
    for (std::size_t i = 0; i < bytes.size(); ++i)
      bytes[i] = static_cast<std::uint8_t>((i * 97 + i / 7) % 256);
    int w = width;
    int h = height;
    const std::vector<std::uint8_t>* above = &bytes;
    for (const engine::MipLevel& level : engine::smallerMipLevels(width, height, bytes)) {
      for (int y = 0; y < level.height; ++y) {
        for (int x = 0; x < level.width; ++x) {
          for (int k = 0; k < 4; ++k) {
            // Clamping matters for sides of one pixel: in a 6 x 1 image row 1 becomes row 0, which
            // then counts twice. With a width of 7 the last x is 2, so columns 4 and 5 are read
            // and column 6 is left out.
            auto at = [&](int px, int py) {
              return int((
                  *above)[(static_cast<std::size_t>(std::min(py, h - 1)) * w + std::min(px, w - 1)) * 4 + k]);
            };
            const int mean = (at(2 * x, 2 * y) + at(2 * x + 1, 2 * y) + at(2 * x, 2 * y + 1) +
                              at(2 * x + 1, 2 * y + 1) + 2) /
                             4;
            ASSERT_EQ(level.bytes[(static_cast<std::size_t>(y) * level.width + x) * 4 + k], mean)
                << width << "x" << height << " level " << level.width << "x" << level.height << " at " << x
                << "," << y;
          }
        }
      }
      w = level.width;
      h = level.height;
      // The pointer stays valid because the loop keeps the returned vector alive until it ends.
      above = &level.bytes;
    }
  }
}

}  // namespace
