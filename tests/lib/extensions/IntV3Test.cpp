/*
 * Checks the integer vector, its serialisable float counterpart and the float range. The helper
 * visited gathers the points of a cube walk into a vector, so a test can compare both the set of
 * points and their order. The remaining checks build values in place and share no state, so they
 * can run in any order.
 */
#include <gtest/gtest.h>

#include <unordered_set>

#include "lib/extensions/FloatRange.h"
#include "lib/extensions/IntV3.h"
#include "lib/extensions/SeriV3.h"

namespace {

using lib::IntV3;

// The callback appends through a reference capture, so the result keeps the order in which the
// walk produced the points.
std::vector<IntV3> visited(IntV3 origin, IntV3 size) {
  std::vector<IntV3> points;
  IntV3::ForEachInCube(origin, size, [&](IntV3 p) { points.push_back(p); });
  return points;
}

TEST(IntV3Test, ForEachInCubeIncludesBothEndsAndTurnsNegativeSizesAround) {
  EXPECT_EQ(visited({0, 0, 0}, {1, 0, 0}), (std::vector<IntV3>{{0, 0, 0}, {1, 0, 0}}));
  // A size of -1 covers the cells -1 and 0, still visited upwards, so the far corner comes first
  // and the origin last.
  EXPECT_EQ(visited({0, 0, 0}, {-1, 0, 0}), (std::vector<IntV3>{{-1, 0, 0}, {0, 0, 0}}));
  // Size counts steps beyond the origin, not cells: zero still yields one point, and 1 on three
  // axes would yield eight.
  EXPECT_EQ(visited({5, 5, 5}, {0, 0, 0}), (std::vector<IntV3>{{5, 5, 5}}));
  EXPECT_EQ(visited({0, 0, 0}, {1, -1, 1}),
            (std::vector<IntV3>{
                {0, -1, 0}, {0, -1, 1}, {0, 0, 0}, {0, 0, 1}, {1, -1, 0}, {1, -1, 1}, {1, 0, 0}, {1, 0, 1}}))
      << "x outermost, z innermost";
}

TEST(IntV3Test, ArithmeticAndMeasures) {
  EXPECT_EQ(IntV3(1.5f, 2.5f, -0.6f), IntV3(2, 2, -1)) << "nearest, halves to even";
  EXPECT_EQ(IntV3(engine::Vector3{0.4f, 3.6f, -2.2f}), IntV3(0, 4, -2));
  EXPECT_EQ(static_cast<engine::Vector3>(IntV3(1, 2, 3)), (engine::Vector3{1, 2, 3}));
  EXPECT_EQ(IntV3(1, 2, 3) + IntV3::one(), IntV3(2, 3, 4));
  // The minus applies first, giving (-1, 2, -3), which is then doubled.
  EXPECT_EQ(-IntV3(1, -2, 3) * 2, IntV3(-2, 4, -6));
  // A float factor gives an engine vector, so the halves survive instead of being rounded.
  EXPECT_EQ(IntV3(1, 2, 3) * 0.5f, (engine::Vector3{0.5f, 1, 1.5f}));
  // 7 is 3 + 0 + 4, the sum of the absolute components; adding squares would give 25.
  EXPECT_EQ(IntV3(-3, 0, 4).sqrMagnitude(), 7);
  // Each component shrinks to its sign, so the result is not of unit length.
  EXPECT_EQ(IntV3(-3, 0, 4).normalized(), IntV3(-1, 0, 1));
  EXPECT_EQ(IntV3(1, 2, 3).flattened(), IntV3(1, 0, 3));
  EXPECT_EQ(IntV3(1, 2, 3).WithY(7), IntV3(1, 7, 3));
  EXPECT_EQ(IntV3(1, -2, 3).ToString(), "(1,-2,3)");
  EXPECT_EQ(IntV3(1, 2, 4).GetHashCode(), 1 ^ 2 ^ 4);
  // The lower limit 0 is allowed and the upper limit is not: y = 2 fits under 3, but y = 3 fails
  // in the next check.
  EXPECT_TRUE(IntV3(0, 2, 1).Within({1, 3, 2}));
  EXPECT_FALSE(IntV3(0, 3, 1).Within({1, 3, 2}));
  EXPECT_FALSE(IntV3(-1, 0, 0).Within({1, 3, 2}));
  // These points differ along z alone; the pair below differs in y and z, so no single axis joins
  // them.
  EXPECT_TRUE(IntV3(1, 2, 3).OrthogonalTo({1, 2, 9}));
  EXPECT_FALSE(IntV3(1, 2, 3).OrthogonalTo({1, 5, 9}));
  // The repeated point collapses. {3, 2, 1} must stay separate although the XOR of its components
  // is 0, as for {1, 2, 3}, so equality has to tell them apart.
  std::unordered_set<IntV3> set{{1, 2, 3}, {1, 2, 3}, {3, 2, 1}};
  EXPECT_EQ(set.size(), 2u);
}

TEST(IntV3Test, SeriV3AndFloatRange) {
  lib::SeriV3 v(engine::Vector3{1, 2.5f, 0});
  v.z = -3;
  const engine::Vector3 asVector = v * 2.0f;
  EXPECT_EQ(asVector, (engine::Vector3{2, 5, -6}));
  EXPECT_EQ(v.ToString(), "[x=1, y=2.5, z=-3]");
  std::vector<std::string> names;
  // Reflection must list the fields in the order x, y, z, since the vectors are compared element
  // by element.
  for (const auto& field : engine::Reflection::typeOf<lib::SeriV3>().fields()) names.push_back(field.name);
  EXPECT_EQ(names, (std::vector<std::string>{"x", "y", "z"}));

  const lib::FloatRange range(0.5f, 2.0f);
  EXPECT_EQ(range.min, 0.5f);
  EXPECT_EQ(range.max, 2.0f);
}

}  // namespace
