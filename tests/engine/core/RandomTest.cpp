/*
 * Checks the random generator for repeatable sequences, exact bounds and even spread. Each
 * generator starts from a fixed or default seed, so a run gives the same draws each time and the
 * statistical tolerances cannot fail now and then. Hard limits are asserted on each draw, while
 * averages and counts are checked after the loop.
 */
#include "engine/core/Random.h"

#include <climits>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

namespace engine {
namespace {

// Advances the generator it is given, so a second call continues the sequence unless the caller
// reseeds first.
std::vector<float> draws(Random& random, int count) {
  std::vector<float> values;
  for (int i = 0; i < count; ++i) values.push_back(random.value());
  return values;
}

TEST(RandomTest, SameSeedRepeatsTheSequenceAndReseedingRestartsIt) {
  Random a(42);
  Random b(42);
  Random other(43);
  const std::vector<float> first = draws(a, 100);
  EXPECT_EQ(first, draws(b, 100));
  EXPECT_NE(first, draws(other, 100));

  a.seed(42);
  EXPECT_EQ(first, draws(a, 100));
  a.seed(42);
  b.seed(42);
  // Integer and real draws alternate, so both generators must also stay in step across the two
  // overloads.
  for (int i = 0; i < 100; ++i) {
    ASSERT_EQ(a.range(-1000, 1000), b.range(-1000, 1000));
    ASSERT_EQ(a.range(-2.5f, 7.5f), b.range(-2.5f, 7.5f));
  }
}

TEST(RandomTest, UnseededGeneratorsAgreeSoRunsRepeatByDefault) {
  Random a;
  Random b(Random::kDefaultSeed);
  EXPECT_EQ(draws(a, 20), draws(b, 20));
}

// Reaching each end of [0, 1] takes about 2^24 draws; a generator that divides by 2^24 instead of
// 2^24 - 1 never returns 1 and fails here.
TEST(RandomTest, ValueReachesBothEndsOfTheUnitRangeAndNeverLeavesIt) {
  Random random(7);
  bool sawZero = false;
  bool sawOne = false;
  // The limit is eight times 2^24 draws; the loop normally ends early, once both ends were seen.
  for (int i = 0; i < (1 << 27) && !(sawZero && sawOne); ++i) {
    const float v = random.value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    sawZero = sawZero || v == 0.0f;
    sawOne = sawOne || v == 1.0f;
  }
  EXPECT_TRUE(sawZero);
  EXPECT_TRUE(sawOne);
}

TEST(RandomTest, RealRangeStaysInsideItsBoundsInEitherOrder) {
  struct Case {
    float min, max;
  };
  // Covers a plain range, a single point, swapped bounds, bounds with no exact float form, and a
  // very wide span.
  const Case cases[] = {{-1.0f, 1.0f}, {3.0f, 3.0f}, {10.0f, -10.0f}, {0.1f, 0.3f}, {-1e30f, 1e30f}};
  Random random(1);
  for (const Case& c : cases) {
    const float lo = std::fmin(c.min, c.max);
    const float hi = std::fmax(c.min, c.max);
    double sum = 0.0;
    for (int i = 0; i < 10000; ++i) {
      const float v = random.range(c.min, c.max);
      ASSERT_GE(v, lo) << c.min << ".." << c.max;
      ASSERT_LE(v, hi) << c.min << ".." << c.max;
      sum += v;
    }
    // The mean may miss the middle by 2% of the span: 0.04 for -1..1, but nothing at all for 3..3,
    // where each draw must be exactly 3.
    EXPECT_NEAR(sum / 10000.0, (static_cast<double>(lo) + hi) / 2.0, (static_cast<double>(hi) - lo) * 0.02);
  }
}

TEST(RandomTest, IntegerRangeExcludesTheTopAndCoversEveryValueEvenly) {
  Random random(3);
  int counts[5] = {};
  constexpr int kDraws = 50000;
  for (int i = 0; i < kDraws; ++i) {
    const int v = random.range(-2, 3);
    ASSERT_GE(v, -2);
    ASSERT_LT(v, 3);
    // Shifts -2..2 to the indices 0..4; each should get about 10000 draws, give or take 1000.
    ++counts[v + 2];
  }
  for (const int count : counts) EXPECT_NEAR(count, kDraws / 5, kDraws / 50);
}

TEST(RandomTest, IntegerRangeHandlesEmptyAndExtremeSpans) {
  Random random(5);
  EXPECT_EQ(random.range(4, 4), 4);
  // With no value to choose from, the lower argument comes back, even when the bounds are
  // reversed.
  EXPECT_EQ(random.range(4, 2), 4);
  EXPECT_EQ(random.range(4, 5), 4);
  bool sawNegative = false;
  bool sawPositive = false;
  for (int i = 0; i < 1000; ++i) {
    // This span is 2^32 - 1, too wide for an int, so a signed subtraction of the bounds would
    // overflow.
    const int v = random.range(INT_MIN, INT_MAX);
    ASSERT_LT(v, INT_MAX);
    sawNegative = sawNegative || v < 0;
    sawPositive = sawPositive || v > 0;
  }
  EXPECT_TRUE(sawNegative && sawPositive);
}

TEST(RandomTest, CirclePointsFillTheDiscAndSpherePointsLieOnTheSphere) {
  Random random(11);
  int quadrants[4] = {};
  int outerRing = 0;
  for (int i = 0; i < 4000; ++i) {
    const Vector2 p = random.insideUnitCircle();
    ASSERT_LE(p.sqrMagnitude(), 1.0f);
    // Bit 0 of the index is the sign of x and bit 1 the sign of y, giving four quarters of about
    // 1000 points each.
    ++quadrants[(p.x >= 0 ? 1 : 0) + (p.y >= 0 ? 2 : 0)];
    // Uniform over the area: the ring beyond radius sqrt(0.5) holds half of the points.
    if (p.sqrMagnitude() > 0.5f) ++outerRing;
  }
  for (const int count : quadrants) EXPECT_NEAR(count, 1000, 150);
  EXPECT_NEAR(outerRing, 2000, 200);

  Vector3 sum;
  for (int i = 0; i < 4000; ++i) {
    const Vector3 p = random.onUnitSphere();
    ASSERT_NEAR(p.magnitude(), 1.0f, 1e-6f);
    sum += p;
  }
  // Evenly spread directions cancel out; a bias towards one side would leave a longer mean vector.
  EXPECT_LT((sum / 4000.0f).magnitude(), 0.05f);
}

}  // namespace
}  // namespace engine
