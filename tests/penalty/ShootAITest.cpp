/*
 * Checks how the computer plans a shot and, in the last test, whether the ball follows the plan.
 * createPath takes a side, a curve level, an accuracy and the ball's position, and leaves its
 * results in _debugPath, _maxLeft and _maxRight for the tests to read. The path starts at the goal
 * end, so its front is the planned end of the shot. Plans contain random choices, which is why
 * several tests repeat them many times and check ranges.
 */
#include "penalty/ShootAI.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/penalty/ShootOutWorld.h"

namespace penalty_test {
namespace {

using penalty::Direction;
using penalty::ShootAI;

// The cast holds only for a world built with computerShooter set; otherwise the object is a plain
// Shoot.
ShootAI& shooter(ShootOutWorld& w) {
  return static_cast<ShootAI&>(w.shoot());
}

TEST(ShootAITest, AimsAtEitherSideAndCloserToThePostWithAccuracy) {
  ShootOutWorld w({.computerShooter = true});
  ShootAI& ai = shooter(w);
  int right = 0;
  const int plans = 400;
  for (int i = 0; i < plans; ++i) {
    ai.createPath(Direction::Both, 0.5f, 1.0f, Vector3(0.0f, 0.16f, -20.0f));
    const float endX = ai._debugPath.front().x;
    // At full accuracy the end lies 3.3 to 3.45 from the middle, which is 0.21 to 0.36 inside a
    // post at 3.66.
    EXPECT_GE(std::fabs(endX), 3.3f - 1e-4f);
    EXPECT_LE(std::fabs(endX), 3.45f + 1e-4f);
    right += endX > 0.0f ? 1 : 0;
  }
  // Of 400 plans, 161 to 239 have to go right. The world seeds the generator, so the count is the
  // same on each run.
  EXPECT_GT(right, plans * 2 / 5);
  EXPECT_LT(right, plans * 3 / 5);
  for (int i = 0; i < 50; ++i) {
    ai.createPath(Direction::Left, 0.5f, 0.0f, Vector3(0.0f, 0.16f, -20.0f));
    // With no accuracy the end may lie anywhere from the middle out to 3.45, but it may not change
    // sides.
    EXPECT_LE(ai._debugPath.front().x, 0.0f);
    EXPECT_GE(ai._debugPath.front().x, -3.45f - 1e-4f);
  }
}

TEST(ShootAITest, TheCurveLevelSetsTheLeastBendAndDepthSetsItsBounds) {
  ShootOutWorld w({.computerShooter = true});
  ShootAI& ai = shooter(w);
  float offset = 0.0f;
  // The bend is reported through a static event. The handler writes to a local variable, so it has
  // to be unsubscribed before the test returns.
  const auto token = ShootAI::EventChangeCurveRange.subscribe([&offset](float o) { offset = o; });
  float least = 10.0f;
  for (int i = 0; i < 300; ++i) {
    ai.createPath(Direction::Right, 0.0f, 0.5f, Vector3(0.0f, 0.16f, -20.0f));
    least = std::min(least, std::fabs(offset));
  }
  EXPECT_LT(least, 0.1f);
  for (int i = 0; i < 300; ++i) {
    ai.createPath(Direction::Right, 1.0f, 0.5f, Vector3(0.0f, 0.16f, -20.0f));
    // The left bound is stored as a negative number, hence the sign change. For a bound of 3.5, a
    // full curve level allows bends from 3.325 to 3.5.
    const float bound = offset < 0.0f ? -ai._maxLeft : ai._maxRight;
    EXPECT_GE(std::fabs(offset), 0.95f * bound - 1e-4f);
    EXPECT_LE(std::fabs(offset), bound + 1e-4f);
  }
  ai.createPath(Direction::Right, 0.5f, 1.0f, Vector3(0.0f, 0.16f, -33.0f));
  EXPECT_FLOAT_EQ(ai._maxLeft, -3.5f);
  EXPECT_FLOAT_EQ(ai._maxRight, 3.5f);
  // Near the goal, aimed at the right post, the curve out past that post is held in.
  ai.createPath(Direction::Right, 0.5f, 1.0f, Vector3(0.0f, 0.16f, -17.0f));
  EXPECT_LT(ai._maxRight, 1.0f);
  EXPECT_FLOAT_EQ(ai._maxLeft, -3.5f);
  ShootAI::EventChangeCurveRange.unsubscribe(token);
}

TEST(ShootAITest, HeightRangesComeFromTheTableByDistance) {
  ShootOutWorld w({.computerShooter = true});
  ShootAI& ai = shooter(w);
  struct Case {
    float distance;
    float midMin;
    float endMaxWhenMidMax;
  };
  // The distances 10 and 40 lie outside the table and have to give the same heights as its ends at
  // 16.5 and 35.
  const Case cases[] = {{10.0f, 2.6f, 0.76f}, {16.5f, 2.6f, 0.76f}, {20.0f, 2.8f, 1.65f},
                        {25.0f, 2.9f, 2.4f},  {35.0f, 3.2f, 2.8f},  {40.0f, 3.2f, 2.8f}};
  for (const Case& c : cases) {
    const ShootAI::DataShootAI row = ai.heightsAt(c.distance);
    EXPECT_NEAR(row._yMid_Min, c.midMin, 1e-4f) << c.distance;
    EXPECT_NEAR(row._yEnd_Max_When_Mid_Max, c.endMaxWhenMidMax, 1e-4f) << c.distance;
    EXPECT_FLOAT_EQ(row._yMid_Max, 4.3f);
  }
}

TEST(ShootAITest, ThePathRunsFromThreeUnitsOutBackToTheBallBeyondTheControlLimit) {
  ShootOutWorld w({.computerShooter = true});
  ShootAI& ai = shooter(w);
  const std::vector<Vector3> path = ai.createPath(Direction::Right, 0.5f, 0.5f, Vector3(2.0f, 0.16f, -25.0f));
  ASSERT_GE(path.size(), 2u);
  EXPECT_NEAR(path.front().z, -3.0f, 1e-4f);
  for (std::size_t i = 1; i < path.size(); ++i) {
    EXPECT_LT(path[i].z, -ai._ballControlLimit);
    EXPECT_LT(path[i].z, path[i - 1].z);
  }
  // The path stops short of the ball, so the ball's own position is not among its points.
  EXPECT_GT(path.back().z, -25.0f + 1e-3f);
  // Only the ball itself beyond the limit: the path is the point three units out alone.
  ai._ballControlLimit = 9.99f;
  EXPECT_EQ(ai.createPath(Direction::Right, 0.5f, 0.5f, Vector3(0.0f, 0.16f, -10.0f)).size(), 1u);
}

TEST(ShootAITest, AComputerShotArrivesNearItsPlannedEnd) {
  for (std::uint64_t seed : {3u, 4u, 5u, 6u}) {
    ShootOutWorld w({.computerShooter = true, .gravity = true}, seed);
    ShootAI& ai = shooter(w);
    ai.reset(-6.0f, -22.0f);
    ai.shoot(Direction::Both, 0.4f, 0.4f);
    // The planned end is copied before the flight, to be compared with the place where the ball
    // crosses the goal line.
    const Vector3 planned = ai._debugPath.front();
    // The frame limit ends the loop even if the ball never gets to the goal line.
    for (int i = 0; i < 200 && w.ballPosition().z < 0.0f; ++i) w.step();
    const Vector3 crossed = w.ballPosition();
    EXPECT_NEAR(crossed.x, planned.x, 0.6f) << seed;
    EXPECT_NEAR(crossed.y, planned.y, 0.6f) << seed;
    // It keeps the forward speed of its distance along the shot frame.
    EXPECT_NEAR(ai._ballParent->inverseTransformDirection(w.ball().velocity()).z, ai._zVelocity, 1e-2f)
        << seed;
  }
}

}  // namespace
}  // namespace penalty_test
