#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/render/internal/MipLevels.h"

namespace {

struct ChainCase {
  int width, height;
  std::vector<std::pair<int, int>> sizes;  // of every level below the full-size one
};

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
  EXPECT_EQ(levels[0].bytes, (std::vector<std::uint8_t>{139, 25, 128, 3}));
}

}  // namespace
