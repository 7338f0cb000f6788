#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "art/football/PitchDimensions.h"
#include "engine/core/Quaternion.h"
#include "engine/physics/ForceMode.h"
#include "football/match/CoreGame.h"
#include "tests/scenes/MatchRun.h"

namespace scenes_test {
namespace {

using D = art::PitchDimensions;
using engine::Vector3;

// The restarts push the ball in force mode over one fixed step: the speed it leaves with is the force
// over the ball's mass, times the step. The ball's mass is chosen so these forces give real speeds.
struct Push {
  const char* restart;
  float forward;
  float up;
  float lowestSpeed;
  float highestSpeed;
};

class BallFlight : public ::testing::Test {
 protected:
  BallFlight() { run.startOpenPlay(); }

  // Kicks the ball from `from` as a shot does (its velocity set at once) and runs until it rests, goes
  // out of play or a goal is scored.
  void shoot(Vector3 from, Vector3 velocity, double seconds = 3.0) {
    run.putBall(from);
    run.ballBody().setVelocity(velocity);
    const auto before = run.director().state;
    run.runUntil(seconds, [&] { return run.director().state != before; });
  }

  MatchRun run{false};
};

TEST_F(BallFlight, RestartForcesLeaveAtTheSpeedsOfTheirKicks) {
  // Throw-in, corner, and the weakest and strongest goal kicks.
  const Push pushes[] = {{"throw-in", 4000.0f, 1300.0f, 9.0f, 11.5f},
                         {"corner", 7000.0f, 3300.0f, 17.0f, 21.0f},
                         {"weak goal kick", 5000.0f, 3000.0f, 13.0f, 16.0f},
                         {"strong goal kick", 12000.0f, 3000.0f, 28.0f, 33.0f}};
  run.clearPitch();
  for (const Push& push : pushes) {
    SCOPED_TRACE(push.restart);
    run.putBall({0.0f, 2.0f, 0.0f});
    run.ballBody().setKinematic(true);
    run.test.step();
    // Released as the director releases it: no longer kinematic, and pushed, in the same frame.
    run.ballBody().setKinematic(false);
    run.ballBody().addForce(Vector3(0.0f, push.up, push.forward), engine::ForceMode::Force);
    run.test.step();
    const float speed = run.ballBody().velocity().magnitude();
    EXPECT_GT(speed, push.lowestSpeed);
    EXPECT_LT(speed, push.highestSpeed);
  }
}

TEST_F(BallFlight, AShotAtTwentyFiveFromOutsideTheAreaReachesTheGoalAndTheNetKeepsIt) {
  run.clearPitch();
  const float outside = -D::kHalfLength + D::kPenaltyAreaDepth + 3.0f;
  const float lifts[] = {4.0f, 5.0f, 6.0f};
  const float aims[] = {-2.2f, 0.0f, 2.2f};
  for (const float lift : lifts) {
    for (const float aim : aims) {
      SCOPED_TRACE("lift " + std::to_string(lift) + ", aim " + std::to_string(aim));
      const int before = run.director().score_local;
      const Vector3 from(0.0f, 0.11f, outside);
      const Vector3 toGoal = (Vector3(aim, 0.0f, -D::kHalfLength) - from).normalized() * 25.0f;
      shoot(from, Vector3(toGoal.x, lift, toGoal.z));
      EXPECT_EQ(run.director().score_local, before + 1);
      // The net stops the ball and it drops inside the goal.
      run.test.stepRealSeconds(1.5);
      const Vector3 rest = run.ball().transform().position();
      EXPECT_LT(rest.z, -D::kHalfLength);
      EXPECT_GT(rest.z, -D::kHalfLength - D::kGoalDepth - 0.2f);
      EXPECT_LT(std::fabs(rest.x), D::kGoalWidth / 2.0f);
      run.director().state = football::CoreGame::InGameState::PLAYING;
    }
  }
}

TEST_F(BallFlight, AShotLiftedHighClearsTheBar) {
  run.clearPitch();
  shoot({0.0f, 0.11f, -D::kHalfLength + D::kPenaltyAreaDepth + 3.0f}, {0.0f, 12.5f, -25.0f});
  EXPECT_EQ(run.director().score_local, 0);
  EXPECT_EQ(run.director().state, football::CoreGame::InGameState::CORNER);
}

enum class ShotEnd { Saved, Scored, Other };

// A 25 u/s shot along the pitch from `distance` in front of the visiting goal, turned `aimError`
// degrees off the middle of it, at the visiting keeper waiting in its goal.
ShotEnd shootAtTheKeeper(float distance, float aimError, std::uint64_t seed) {
  constexpr float kLift = 4.5f;
  MatchRun run(false, seed);
  run.startOpenPlay();
  run.clearPitch(true);
  const Vector3 from(0.0f, 0.11f, -D::kHalfLength + distance);
  const Vector3 aim = engine::Quaternion::euler(0.0f, aimError, 0.0f) * Vector3(0.0f, 0.0f, -25.0f);
  run.putBall(from);
  run.ballBody().setVelocity(Vector3(aim.x, kLift, aim.z));
  football::CoreGame& director = run.director();
  run.runUntil(3.0, [&] {
    return director.state != football::CoreGame::InGameState::PLAYING || run.ball().owner.get() != nullptr;
  });
  const engine::GameObject* owner = run.ball().owner.get();
  if (director.score_local > 0) return ShotEnd::Scored;
  if (owner && owner->compareTag("GoalKeeper_Opponent")) return ShotEnd::Saved;
  return ShotEnd::Other;
}

// Shots as the match's shooters take them, at the middle of the goal with the aim error a shot gets
// (up to 5 degrees either way), from the edge of the area and from closer in: the keeper keeps most
// of them out. Shots placed toward a post, beyond the reach of his dive, go in.
TEST(KeeperSaves, TheKeeperSavesSomeShotsAndNotAll) {
  const float distances[] = {8.0f, 11.0f};
  const float aimErrors[] = {-5.0f, -3.0f, -1.0f, 1.0f, 3.0f, 5.0f};
  std::uint64_t seed = 1;
  int saved = 0;
  for (const float distance : distances) {
    for (const float error : aimErrors) saved += shootAtTheKeeper(distance, error, seed++) == ShotEnd::Saved;
  }
  EXPECT_GE(saved, 6) << "of 12 shots at the middle of the goal";

  struct Placed {
    float distance;
    float aimError;  // about 2.4 beside the keeper at the goal line, inside the post
  };
  for (const Placed shot :
       {Placed{11.0f, -12.0f}, Placed{11.0f, 12.0f}, Placed{8.0f, -17.0f}, Placed{8.0f, 17.0f}}) {
    EXPECT_EQ(shootAtTheKeeper(shot.distance, shot.aimError, seed++), ShotEnd::Scored)
        << shot.distance << " out, " << shot.aimError << " degrees off";
  }
}

}  // namespace
}  // namespace scenes_test
