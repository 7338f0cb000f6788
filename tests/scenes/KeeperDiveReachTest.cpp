#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <utility>
#include <vector>

#include "art/football/PitchDimensions.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Quaternion.h"
#include "football/match/CoreGame.h"
#include "football/players/GoalKeeperr.h"
#include "tests/scenes/MatchRun.h"

namespace scenes_test {
namespace {

using D = art::PitchDimensions;
using engine::Vector3;
using football::GoalKeeperr;
using KeeperState = GoalKeeperr::GoalKeeper_State;

// Shots as the match's shooters strike them, from where they shoot.
constexpr float kShotSpeed = 25.0f;
constexpr float kShotDistance = 11.0f;
constexpr float kGoalLine = -D::kHalfLength;
constexpr float kBallRadius = 0.11f;
// One shot in five gets no reaction from the keeper at all; this many seeds always give a dive.
constexpr std::uint64_t kSeedsForADive = 10;

enum class Outcome { Saved, Scored, Neither };

void PrintTo(Outcome o, std::ostream* out) {
  *out << (o == Outcome::Saved ? "saved" : o == Outcome::Scored ? "scored" : "neither");
}

// The match scene with only the visiting keeper on the pitch, waiting in the goal the local side
// attacks; each shot starts straight out in front of it and the keeper is sent home in between.
class KeeperDiveReach : public ::testing::Test {
 protected:
  KeeperDiveReach() {
    run.startOpenPlay();
    run.clearPitch(true);
    keeper = run.test.world().findWithTag("GoalKeeper_Opponent")->getComponent<GoalKeeperr>();
    home = keeper->transform().position();
    facing = keeper->transform().rotation();
  }

  Vector3 start() const { return {home.x, kBallRadius, kGoalLine + kShotDistance}; }

  // The launch that takes the ball over the goal line at `target`: aimed as if there were no drag,
  // then corrected by where test flights (with the keeper off the pitch) cross the line.
  Vector3 aimAt(Vector3 target) {
    Vector3 flat = target - start();
    flat.y = 0.0f;
    const float seconds = flat.magnitude() / kShotSpeed;
    // A first guess, which the test flights correct.
    const float gravity = 9.81f;
    Vector3 launch = flat.normalized() * kShotSpeed;
    launch.y = (target.y - start().y + 0.5f * gravity * seconds * seconds) / seconds;
    for (int pass = 0; pass < 3; ++pass) {
      const Vector3 crossed = crossing(launch);
      launch.x += (target.x - crossed.x) / seconds;
      launch.y += (target.y - crossed.y) / seconds;
    }
    return launch;
  }

  // Where a shot crosses the goal line with the keeper off the pitch.
  Vector3 crossing(Vector3 launch) {
    strike(launch);
    keeper->gameObject().setActive(false);
    Vector3 before = run.ball().transform().position();
    Vector3 crossed = before;
    run.runUntil(2.0, [&] {
      const Vector3 now = run.ball().transform().position();
      if (now.z >= kGoalLine) {
        before = now;
        return false;
      }
      crossed = before + (now - before) * ((before.z - kGoalLine) / (before.z - now.z));
      return true;
    });
    keeper->gameObject().setActive(true);
    return crossed;
  }

  // The keeper back home and resting, open play, no goals, and the ball struck.
  void strike(Vector3 launch) {
    football::CoreGame& director = run.director();
    director.state = football::CoreGame::InGameState::PLAYING;
    director.score_local = 0;
    keeper->transform().setPositionAndRotation(home, facing);
    keeper->state = KeeperState::RESTING;
    keeper->despeje = false;
    keeper->currentAcceleration = 0.0f;
    keeper->animation()->play("gk_guard_rest");
    run.test.time().setTimeScale(1.0f);
    run.putBall(start());
    run.ballBody().setVelocity(launch);
  }

  // Strikes the shot and follows it until the keeper holds the ball or play stops; `dive` is the dive
  // the keeper made, RESTING for none.
  Outcome shoot(Vector3 launch, KeeperState& dive) {
    strike(launch);
    dive = KeeperState::RESTING;
    football::CoreGame& director = run.director();
    run.runUntil(2.0, [&] {
      if (GoalKeeperr::isDive(keeper->state)) dive = keeper->state;
      return director.state != football::CoreGame::InGameState::PLAYING || run.ball().owner.get() != nullptr;
    });
    if (run.ball().owner.get() == &keeper->gameObject()) return Outcome::Saved;
    return director.score_local > 0 ? Outcome::Scored : Outcome::Neither;
  }

  // Shoots over the goal line `beside` the keeper (to its right, to its left when negative) at
  // `height`, first finding a seed the keeper reacts to (one shot in five it does not); tells what
  // came of the shot and the dive the keeper made.
  void shootBeside(float beside, float height, Outcome& outcome, KeeperState& dive) {
    Vector3 target = home + keeper->transform().right() * beside;
    target.y = height;
    target.z = kGoalLine;
    const Vector3 launch = aimAt(target);
    const Vector3 crossed = crossing(launch);
    ASSERT_NEAR(crossed.x, target.x, 0.02f);
    ASSERT_NEAR(crossed.y, target.y, 0.02f);
    dive = KeeperState::RESTING;
    for (std::uint64_t seed = 1; seed <= kSeedsForADive && !GoalKeeperr::isDive(dive); ++seed) {
      engine::Random::global().seed(seed);
      outcome = shoot(launch, dive);
    }
    ASSERT_TRUE(GoalKeeperr::isDive(dive));
  }

  MatchRun run{false};
  GoalKeeperr* keeper = nullptr;
  Vector3 home;
  engine::Quaternion facing;
};

// Struck that hard, a shot meets the keeper a fifth of a second into its dive, as it takes off: its
// gloves then reach about one and a half units to its side, at every height from 0.5 to 1.3. A shot
// two units or more beside it, or into the top corner, scores.
TEST_F(KeeperDiveReach, SavesWithinReachOfTheGlovesAndConcedesBeyond) {
  struct Row {
    float height;
    std::vector<float> saved;  // distances beside the keeper, on either side
    std::vector<float> scored;
  };
  const Row rows[] = {
      {0.5f, {0.8f, 1.2f}, {2.1f, 2.6f}},
      {0.9f, {0.8f, 1.2f}, {2.1f, 2.6f}},
      {1.3f, {0.8f, 1.2f}, {2.1f, 2.6f}},
      {1.9f, {}, {2.6f}},  // the top corner
  };
  for (const Row& row : rows) {
    for (const auto& [distances, expected] :
         {std::pair{&row.saved, Outcome::Saved}, {&row.scored, Outcome::Scored}}) {
      for (const float beside : *distances) {
        for (const float side : {-1.0f, 1.0f}) {
          SCOPED_TRACE(testing::Message() << "height " << row.height << ", " << beside << " to the keeper's "
                                          << (side < 0.0f ? "left" : "right"));
          Outcome outcome = Outcome::Neither;
          KeeperState dive = KeeperState::RESTING;
          ASSERT_NO_FATAL_FAILURE(shootBeside(side * beside, row.height, outcome, dive));
          EXPECT_EQ(outcome, expected);
          EXPECT_EQ(dive == KeeperState::JUMP_LEFT || dive == KeeperState::JUMP_LEFT_RASO, side < 0.0f);
        }
      }
    }
  }
}

}  // namespace
}  // namespace scenes_test
