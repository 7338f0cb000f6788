#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "tests/scenes/MatchRun.h"

namespace scenes_test {
namespace {

// Long enough for the players to have run into each other and the ball many times, and not a whole
// number of fixed steps, so the second match starts out of step with the first's last frame.
constexpr int kFrames = 1201;

std::vector<engine::Vector3> play(MatchRun& run) {
  std::vector<engine::Vector3> ballPath;
  for (int frame = 0; frame < kFrames; ++frame) {
    run.test.step();
    ballPath.push_back(run.ball().transform().position());
  }
  return ballPath;
}

// A match played again with the same seed in the same process plays exactly as it did the first time,
// so a soak's failing seed can be replayed alone: nothing of the match before (the clock's phase
// against the fixed steps, the physics engine's pair cache and trees) carries over into the next.
TEST(ReplayedMatch, TheSameSeedPlaysTheSameMatchAgainInTheSameProcess) {
  constexpr std::uint64_t kSeed = 5;
  MatchRun run(true, kSeed);
  const std::vector<engine::Vector3> first = play(run);
  run.load(kSeed);
  const std::vector<engine::Vector3> again = play(run);
  for (int frame = 0; frame < kFrames; ++frame) {
    const auto at = static_cast<std::size_t>(frame);
    ASSERT_TRUE(first[at].x == again[at].x && first[at].y == again[at].y && first[at].z == again[at].z)
        << "the ball left its first path at frame " << frame;
  }
}

}  // namespace
}  // namespace scenes_test
