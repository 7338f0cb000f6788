/*
 * Checks range tests, tolerance comparison and bit masks on plain numbers and on enums. The calls
 * depend on their arguments alone, so the tests need no set-up. The cases lean on the edges:
 * limits in reverse order, values equal to a limit, float rounding, and zero or negative masks.
 */
#include <gtest/gtest.h>

#include "lib/extensions/NumberExtensions.h"

namespace {

TEST(NumberExtensionsTest, BetweenInEitherOrder) {
  EXPECT_TRUE(lib::BetweenExclusive(5, 10, 1));
  // A value equal to a limit is outside, whichever position that limit is passed in.
  EXPECT_FALSE(lib::BetweenExclusive(10, 10, 1));
  EXPECT_FALSE(lib::BetweenExclusive(1, 1, 1));
  EXPECT_TRUE(lib::BetweenInclusive(10, 1, 10));
  EXPECT_TRUE(lib::BetweenInclusive(1, 10, 1));
  EXPECT_FALSE(lib::BetweenInclusive(11, 1, 10));
  // 0.1 + 0.2 lands just above 0.3 in floats.
  const float sum = 0.1f + 0.2f + 1e-7f;
  // Without this guard the next two checks could pass on a sum that is not above the limit, and so
  // prove nothing about the tolerance.
  ASSERT_GT(sum, 0.3f);
  EXPECT_TRUE(lib::BetweenInclusive(sum, 0.0f, 0.3f));
  EXPECT_TRUE(lib::BetweenInclusive(sum, 0.3f, 0.0f));
  // 0.31 must fail, which keeps the tolerance below 0.01 at this scale.
  EXPECT_FALSE(lib::BetweenInclusive(0.31f, 0.0f, 0.3f));
  // The difference equals the tolerance and still counts as near; 1.0, 1.5 and 0.5 are exact in
  // binary, so no rounding decides it.
  EXPECT_TRUE(lib::Near(1.0f, 1.5f, 0.5f));
  EXPECT_FALSE(lib::Near(1.0f, 1.6f, 0.5f));
  EXPECT_EQ(lib::Squared(-3), 9);
}

TEST(NumberExtensionsTest, BitMasks) {
  // The answer is the position of the top set bit counted from 0: 9 is 1001, so 3. The masks 0 and
  // 1 both give 0, and a negative mask gives 0 too, so 0 alone does not prove that a bit is set.
  const std::vector<std::pair<long long, int>> highest{{0, 0}, {1, 0},   {2, 1}, {8, 3},
                                                       {9, 3}, {255, 7}, {-4, 0}};
  for (const auto& [mask, expected] : highest) EXPECT_EQ(lib::BitMaskHighest(mask), expected) << mask;
  EXPECT_EQ(lib::BitMaskAdd(0b0101, 0b0010), 0b0111);
  EXPECT_EQ(lib::BitMaskRemove(0b0111, 0b0010), 0b0101);
  EXPECT_TRUE(lib::BitMaskContains(0b0111, 0b0110));
  // All the wanted bits must be present: 0101 has bit 2 but lacks bit 1.
  EXPECT_FALSE(lib::BitMaskContains(0b0101, 0b0110));
}

// Both equals Left | Right, so a combined mask still compares equal to a named member.
enum class Side { None = 0, Left = 1, Right = 2, Both = 3 };

TEST(NumberExtensionsTest, EnumMasksTakeMembersOrIntegers) {
  EXPECT_EQ(lib::EnumMaskAdd(Side::Left, Side::Right), Side::Both);
  EXPECT_EQ(lib::EnumMaskAdd(Side::None, 2), Side::Right);
  EXPECT_EQ(lib::EnumMaskRemove(Side::Both, Side::Left), Side::Right);
  EXPECT_TRUE(lib::EnumMaskContains(Side::Both, Side::Left));
  EXPECT_TRUE(lib::EnumMaskContains(Side::Both, 3));
  EXPECT_FALSE(lib::EnumMaskContains(Side::Left, Side::Both));
}

}  // namespace
