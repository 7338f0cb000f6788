/*
 * Checks curve evaluation against values worked out by hand: a straight line, an ease, times
 * outside the keys, keys given out of order and a curve without keys.
 */
#include "engine/animation/AnimationCurve.h"

#include <gtest/gtest.h>

namespace {

using engine::AnimationCurve;

TEST(AnimationCurveTest, HoldsTheEndKeysOutsideAndFollowsTheSegmentsBetween) {
  const AnimationCurve line = AnimationCurve::linear(0.0f, 0.0f, 2.0f, 4.0f);
  // The ease runs from 1 to 3 with flat ends. At 0.25 the share is 3 * 0.0625 - 2 * 0.015625 =
  // 0.15625, which gives 1 + 2 * 0.15625 = 1.3125.
  const AnimationCurve ease = AnimationCurve::easeInOut(0.0f, 1.0f, 1.0f, 3.0f);
  struct Case {
    const AnimationCurve* curve;
    float time;
    float expected;
  };
  const Case cases[] = {
      {&line, -1.0f, 0.0f}, {&line, 0.5f, 1.0f}, {&line, 1.0f, 2.0f},     {&line, 3.0f, 4.0f},
      {&ease, 0.0f, 1.0f},  {&ease, 0.5f, 2.0f}, {&ease, 0.25f, 1.3125f}, {&ease, 7.0f, 3.0f},
  };
  for (const Case& c : cases) EXPECT_NEAR(c.curve->evaluate(c.time), c.expected, 1e-5f) << c.time;
}

TEST(AnimationCurveTest, SortsItsKeysAndReadsZeroWithoutAny) {
  // The later key is given first on purpose. Both tangents are flat, so half-way the curve is at
  // the mean of 1 and 5.
  const AnimationCurve curve{{1.0f, 5.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f, 0.0f}};
  EXPECT_FLOAT_EQ(curve.keys().front().time, 0.0f);
  EXPECT_NEAR(curve.evaluate(0.5f), 3.0f, 1e-5f);
  EXPECT_FLOAT_EQ(AnimationCurve{}.evaluate(0.3f), 0.0f);
}

}  // namespace
