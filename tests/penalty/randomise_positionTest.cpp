/*
 * Moves a target many times with randomPOs() and checks that only x changes, that it stays between
 * kMinX and kMaxX, and that the draws come close to both ends.
 */
#include "penalty/randomise_position.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "tests/support/TestWorld.h"

namespace penalty_test {
namespace {

using penalty::randomise_position;

TEST(randomise_positionTest, ANewXAlwaysWithinItsRangeAndOverAllOfIt) {
  testing_support::TestWorld test;
  engine::GameObject& target = test.create("Practice target");
  target.transform().setPosition(engine::Vector3(0.0f, 1.2f, 0.1f));
  auto& spot = target.addComponent<randomise_position>();
  // The extremes start reversed so that draws pull them outwards. If the range were 5 wide and
  // evenly drawn, 2000 draws would miss a 0.05 end band about twice in a billion runs.
  float lowest = 10.0f;
  float highest = -10.0f;
  for (int i = 0; i < 2000; ++i) {
    spot.randomPOs();
    const engine::Vector3 at = target.transform().position();
    ASSERT_GE(at.x, randomise_position::kMinX);
    ASSERT_LE(at.x, randomise_position::kMaxX);
    ASSERT_FLOAT_EQ(at.y, 1.2f);
    ASSERT_FLOAT_EQ(at.z, 0.1f);
    lowest = std::min(lowest, at.x);
    highest = std::max(highest, at.x);
  }
  EXPECT_LT(lowest, randomise_position::kMinX + 0.05f);
  EXPECT_GT(highest, randomise_position::kMaxX - 0.05f);
}

}  // namespace
}  // namespace penalty_test
