/*
 * Checks the easing curves against a table of reference values, at both ends and beyond them, and
 * for the symmetry between in and out curves. The parameterised suite runs each of its tests once
 * for every row of the table, so a curve is covered by adding a row. The symmetry test works
 * without the table and compares pairs of curves with each other.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/tween/Ease.h"

namespace {

using engine::Ease;

struct EaseCase {
  Ease curve;
  // Becomes part of the test's name, so it has to be unique in the table and made of letters,
  // digits or underscores, as GoogleTest demands.
  const char* name;
  std::array<float, 3> atQuarters;  // at 0.25, 0.5 and 0.75, from the published formulas
};

// Reference values from an independent double-precision evaluation of the standard (Penner) curves.
const EaseCase kCases[] = {
    {Ease::Linear, "Linear", {0.2500000f, 0.5000000f, 0.7500000f}},
    {Ease::InQuad, "InQuad", {0.0625000f, 0.2500000f, 0.5625000f}},
    {Ease::OutQuad, "OutQuad", {0.4375000f, 0.7500000f, 0.9375000f}},
    {Ease::InOutQuad, "InOutQuad", {0.1250000f, 0.5000000f, 0.8750000f}},
    {Ease::InCubic, "InCubic", {0.0156250f, 0.1250000f, 0.4218750f}},
    {Ease::OutCubic, "OutCubic", {0.5781250f, 0.8750000f, 0.9843750f}},
    {Ease::InOutCubic, "InOutCubic", {0.0625000f, 0.5000000f, 0.9375000f}},
    {Ease::InQuart, "InQuart", {0.0039062f, 0.0625000f, 0.3164062f}},
    {Ease::OutQuart, "OutQuart", {0.6835938f, 0.9375000f, 0.9960938f}},
    {Ease::InOutQuart, "InOutQuart", {0.0312500f, 0.5000000f, 0.9687500f}},
    {Ease::InSine, "InSine", {0.0761205f, 0.2928932f, 0.6173166f}},
    {Ease::OutSine, "OutSine", {0.3826834f, 0.7071068f, 0.9238795f}},
    {Ease::InOutSine, "InOutSine", {0.1464466f, 0.5000000f, 0.8535534f}},
    {Ease::InBack, "InBack", {-0.0641366f, -0.0876975f, 0.1825903f}},
    {Ease::OutBack, "OutBack", {0.8174097f, 1.0876975f, 1.0641366f}},
    {Ease::InOutBack, "InOutBack", {-0.0996818f, 0.5000000f, 1.0996818f}},
    {Ease::InElastic, "InElastic", {-0.0055243f, -0.0156250f, 0.0883883f}},
    {Ease::OutElastic, "OutElastic", {0.9116117f, 1.0156250f, 1.0055243f}},
    {Ease::InOutElastic, "InOutElastic", {0.0119694f, 0.5000000f, 0.9880306f}},
    {Ease::InBounce, "InBounce", {0.0273438f, 0.2343750f, 0.5273438f}},
    {Ease::OutBounce, "OutBounce", {0.4726562f, 0.7656250f, 0.9726562f}},
    {Ease::InOutBounce, "InOutBounce", {0.1171875f, 0.5000000f, 0.8828125f}},
};

class EaseTest : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseTest, MatchesTheStandardCurveAtKnownPoints) {
  const EaseCase& c = GetParam();
  // The tolerance covers float arithmetic and the table's rounding to seven decimals: InQuart at
  // 0.25 is 0.00390625 and stands there as 0.0039062.
  EXPECT_NEAR(engine::ease(c.curve, 0.25f), c.atQuarters[0], 2e-6f);
  EXPECT_NEAR(engine::ease(c.curve, 0.5f), c.atQuarters[1], 2e-6f);
  EXPECT_NEAR(engine::ease(c.curve, 0.75f), c.atQuarters[2], 2e-6f);
}

TEST_P(EaseTest, StartsAtZeroEndsAtOneAndClampsItsProgress) {
  const Ease curve = GetParam().curve;
  EXPECT_NEAR(engine::ease(curve, 0.0f), 0.0f, 1e-6f);
  EXPECT_NEAR(engine::ease(curve, 1.0f), 1.0f, 1e-6f);
  // Exact equality, since progress outside 0..1 has to count as the nearer end. Only the progress
  // is clamped: the back and elastic curves still leave 0..1 on the way.
  EXPECT_EQ(engine::ease(curve, -3.0f), engine::ease(curve, 0.0f));
  EXPECT_EQ(engine::ease(curve, 7.0f), engine::ease(curve, 1.0f));
}

INSTANTIATE_TEST_SUITE_P(Curves, EaseTest, ::testing::ValuesIn(kCases),
                         [](const auto& param) { return std::string(param.param.name); });

// Each out curve is its in curve turned about the middle.
TEST(EaseSymmetryTest, OutIsInMirrored) {
  const std::pair<Ease, Ease> pairs[] = {
      {Ease::InQuad, Ease::OutQuad},    {Ease::InCubic, Ease::OutCubic}, {Ease::InQuart, Ease::OutQuart},
      {Ease::InSine, Ease::OutSine},    {Ease::InBack, Ease::OutBack},   {Ease::InElastic, Ease::OutElastic},
      {Ease::InBounce, Ease::OutBounce}};
  // InCubic at 0.25 gives 0.015625, so OutCubic at 0.75 has to give 1 - 0.015625 = 0.984375, which
  // is also its value in the table.
  for (const auto& [in, out] : pairs) {
    // The steps of 0.05 add up with rounding, so t may not land on 1 exactly; the ends have their
    // own test above.
    for (float t = 0.0f; t <= 1.0f; t += 0.05f) {
      EXPECT_NEAR(engine::ease(out, t), 1.0f - engine::ease(in, 1.0f - t), 1e-5f) << "t = " << t;
    }
  }
}

}  // namespace
