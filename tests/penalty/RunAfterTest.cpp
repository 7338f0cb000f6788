/*
 * Checks delayed callbacks that belong to an owner object: they run once, can be cancelled by
 * owner, and vanish with their host. The tasks depend on a host object that is found in the world
 * by name, while the counts are asked of the class itself. Each test ends by checking that no
 * owner is left on the books.
 */
#include "penalty/RunAfter.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "tests/support/TestWorld.h"

namespace penalty_test {
namespace {

using penalty::RunAfter;

TEST(RunAfterTest, RunsOnceAfterItsDelayAndLeavesNothingBehind) {
  testing_support::TestWorld test;
  engine::GameObject& owner = test.create("Owner");
  int runs = 0;
  RunAfter::runAfter(
      owner, [&runs] { ++runs; }, 0.5f);
  EXPECT_NE(test.world().find(RunAfter::kHostName), nullptr);
  // The clock stands at 0.45, then at 0.55, so the 0.5 second task has to run inside the second
  // stretch.
  test.stepRealSeconds(0.45);
  EXPECT_EQ(runs, 0);
  test.stepRealSeconds(0.1);
  EXPECT_EQ(runs, 1);
  test.stepRealSeconds(1.0);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(test.world().find(RunAfter::kHostName), nullptr);
  EXPECT_EQ(RunAfter::ownerCount(), 0u);
}

TEST(RunAfterTest, RemovingAnOwnersTasksCancelsThemAll) {
  testing_support::TestWorld test;
  engine::GameObject& owner = test.create("Owner");
  engine::GameObject& other = test.create("Other");
  // Each task adds a different power of ten, so the sum tells which ones ran: 100 is the other
  // owner's alone, 111 would be all three.
  int runs = 0;
  RunAfter::runAfter(
      owner, [&runs] { runs += 1; }, 0.2f);
  RunAfter::runAfter(
      owner, [&runs] { runs += 10; }, 0.4f);
  RunAfter::runAfter(
      other, [&runs] { runs += 100; }, 0.4f);
  EXPECT_EQ(RunAfter::pendingCount(owner), 2u);
  RunAfter::removeTasks(owner);
  test.stepRealSeconds(1.0);
  EXPECT_EQ(runs, 100);
  EXPECT_EQ(RunAfter::ownerCount(), 0u);
}

TEST(RunAfterTest, ATaskWhoseHostGoesWithItsSceneIsForgotten) {
  testing_support::TestWorld test;
  engine::GameObject& owner = test.create("Owner");
  int runs = 0;
  RunAfter::runAfter(
      owner, [&runs] { ++runs; }, 0.5f);
  // The host goes before the task is due while the owner lives on, so the owner's pending count
  // has to be cleared too.
  test.world().destroy(*test.world().find(RunAfter::kHostName));
  test.stepRealSeconds(1.0);
  EXPECT_EQ(runs, 0);
  EXPECT_EQ(RunAfter::pendingCount(owner), 0u);
  EXPECT_EQ(RunAfter::ownerCount(), 0u);
}

}  // namespace
}  // namespace penalty_test
