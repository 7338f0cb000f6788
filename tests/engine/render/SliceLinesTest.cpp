/*
 * Checks how four borders, given as low x, low y, high x and high y, cut a rectangle by lengths
 * and its texture area by fractions into matching cells, also when the borders do not fit.
 */
#include <gtest/gtest.h>

#include "engine/render/SliceLines.h"

namespace {

using engine::Rect;
using engine::SliceLines;

TEST(SliceLinesTest, BordersCutTheRectangleAndTheTextureAlike) {
  const SliceLines lines = SliceLines::cut({10, 20, 200, 100}, {10, 5, 30, 15}, {0.5f, 0.0f, 0.5f, 1.0f},
                                           {0.1f, 0.05f, 0.2f, 0.15f});
  EXPECT_EQ(lines.xs, (std::array<float, 4>{10, 20, 180, 210}));
  EXPECT_EQ(lines.ys, (std::array<float, 4>{20, 25, 105, 120}));
  // The texture area spans u 0.5..1, so its inner lines lie at 0.5 + 0.1 and 1 - 0.2.
  EXPECT_FLOAT_EQ(lines.us[1], 0.6f);
  EXPECT_FLOAT_EQ(lines.us[2], 0.8f);
  EXPECT_FLOAT_EQ(lines.vs[2], 0.85f);
  EXPECT_EQ(lines.cell(1, 1), Rect(20, 25, 160, 80));
  EXPECT_EQ(lines.cell(2, 2), Rect(180, 105, 30, 15));
  EXPECT_FLOAT_EQ(lines.textureCell(0, 0).width, 0.1f);
}

TEST(SliceLinesTest, BordersLongerThanTheRectangleShrinkTogetherAndKeepTheirTexture) {
  // 60 + 20 across 40: both shrink by half, so the corners meet at 30 instead of folding over.
  const SliceLines lines =
      SliceLines::cut({0, 0, 40, 100}, {60, 0, 20, 0}, {0, 0, 1, 1}, {0.3f, 0.0f, 0.1f, 0.0f});
  EXPECT_EQ(lines.xs, (std::array<float, 4>{0, 30, 30, 40}));
  EXPECT_FLOAT_EQ(lines.us[1], 0.3f);
  // Only the rectangle's borders shrink; this line stays at 1 - 0.1.
  EXPECT_FLOAT_EQ(lines.us[2], 0.9f);
  EXPECT_EQ(lines.ys, (std::array<float, 4>{0, 0, 100, 100})) << "no borders upward: one band";
}

}  // namespace
