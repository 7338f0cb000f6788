#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <string>

#include "art/football/PitchDimensions.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "football/match/CoreGame.h"
#include "football/players/Player.h"
#include "tests/scenes/MatchRun.h"

namespace scenes_test {
namespace {

using D = art::PitchDimensions;
using engine::Vector3;
using State = football::CoreGame::InGameState;
using Role = football::Player::TypePlayer;

constexpr float kBallRadius = 0.11f;
// The director's corner kick, as forces over one fixed step.
constexpr float kCornerForward = 7000.0f;
constexpr float kCornerUp = 3300.0f;
// Once set up, the computer's corner is kicked within a few seconds.
constexpr double kKickedWithin = 5.0;
constexpr double kLandsWithin = 4.0;

// One computer corner: the visiting team chosen in the menus, and where a home player puts the ball
// over his own goal line.
struct Corner {
  const char* team;
  float outX;
};

// What happened from the set-up to the ball's first landing, or to the first player or keeper who met it.
struct CornerRecord {
  bool kickerEverHeldTheBall = false;
  Role kickerRole = Role::DEFENDER;
  bool strikerGathered = false;
  Vector3 launch;
  Vector3 expectedLaunch;
  // The fastest the ball went after the kick, before it landed: a shot off the clip would speed it up.
  float fastestInFlight = 0.0f;
  Vector3 landing;
  bool landed = false;
  bool landedInTheArea = false;
};

// The corner area's box on the grass, from its collider.
bool inBox(const engine::GameObject& area, Vector3 point) {
  const auto* box = area.getComponent<engine::BoxCollider>();
  if (!box) return false;
  const Vector3 local = area.transform().inverseTransformPoint(point) - box->center();
  const Vector3 half = box->size() * 0.5f;
  return std::fabs(local.x) <= half.x && std::fabs(local.z) <= half.z;
}

CornerRecord takeCorner(const Corner& corner, std::uint64_t seed) {
  CornerRecord record;
  MatchRun run(false, seed, corner.team);
  run.startOpenPlay();
  football::CoreGame& director = run.director();
  director.lastTouched = &run.local(0);
  run.putBall({corner.outX, kBallRadius, D::kHalfLength + 0.3f});
  if (!run.runUntil(1.0, [&] { return director.state == State::CORNER; })) return record;
  director.timeToChangeState = 0.0f;  // the pause before the set-up is of no interest here
  if (!run.runUntil(kKickedWithin, [&] { return director.state == State::CORNER_APUNTANDO; })) return record;

  engine::GameObject* kicker = director.candidateTosaqueBanda.get();
  const engine::GameObject* area = director.areaCorner.get();
  if (!kicker || !area) return record;
  record.kickerRole = kicker->getComponent<football::Player>()->type;
  for (const auto& object : director.oponents) {
    const football::Player* p = object->getComponent<football::Player>();
    if (p->type == Role::ATTACKER && inBox(*area, object->transform().position()))
      record.strikerGathered = true;
  }

  const auto heldByKicker = [&] { return run.ball().owner.get() == kicker; };
  const bool kicked = run.runUntil(kKickedWithin, [&] {
    record.kickerEverHeldTheBall = record.kickerEverHeldTheBall || heldByKicker();
    return !run.ballBody().isKinematic();
  });
  if (!kicked) return record;
  // The kick acts in the next physics step: from then the ball flies with the director's force alone.
  const engine::Rigidbody& body = run.ballBody();
  const float step = static_cast<float>(run.test.time().fixedDeltaTime());
  const Vector3 forward = kicker->transform().forward();
  record.expectedLaunch = (forward * kCornerForward + Vector3(0.0f, kCornerUp, 0.0f)) * (step / body.mass());
  run.test.step();
  record.launch = body.velocity();

  bool wentUp = false;
  const engine::GameObject* touchedAtKick = director.lastTouched.get();
  record.landed = run.runUntil(kLandsWithin, [&] {
    record.kickerEverHeldTheBall = record.kickerEverHeldTheBall || heldByKicker();
    record.landing = run.ball().transform().position();
    record.fastestInFlight = std::max(record.fastestInFlight, body.velocity().magnitude());
    wentUp = wentUp || record.landing.y > 1.0f;
    return (wentUp && record.landing.y < kBallRadius + 0.05f) || director.lastTouched.get() != touchedAtKick;
  });
  record.landedInTheArea = inBox(*area, record.landing);
  return record;
}

// Teams with a single striker: he gathers in the area with the others of his role, someone else takes
// the corner, and the kick (the director's, not a shot off the kicker's clip) drops where they wait.
// The kick's length is fixed, so one aimed at a striker on the far side of the area may carry past him;
// it still comes down across the face of the goal.
TEST(ComputerCorners, ATeamWithOneStrikerKeepsHimInTheAreaAndTheCornerDropsThere) {
  const Corner corners[] = {{"Germany", 9.0f},   {"Germany", -13.0f}, {"EEUU", 15.0f},
                            {"England", -16.0f}, {"France", 7.0f},    {"Italy", -11.0f}};
  constexpr int kCorners = static_cast<int>(std::size(corners));
  int inTheArea = 0;
  std::uint64_t seed = 1;
  for (const Corner& corner : corners) {
    SCOPED_TRACE(std::string(corner.team) + ", out at x " + std::to_string(corner.outX));
    const CornerRecord r = takeCorner(corner, seed++);
    ASSERT_TRUE(r.landed) << "the corner was not taken, or never came down";
    EXPECT_TRUE(r.strikerGathered);
    EXPECT_NE(r.kickerRole, Role::ATTACKER);
    EXPECT_FALSE(r.kickerEverHeldTheBall);
    EXPECT_NEAR(r.launch.x, r.expectedLaunch.x, 0.5f);
    EXPECT_NEAR(r.launch.y, r.expectedLaunch.y, 0.5f);
    EXPECT_NEAR(r.launch.z, r.expectedLaunch.z, 0.5f);
    EXPECT_LE(r.fastestInFlight, r.launch.magnitude() + 0.1f);
    EXPECT_LT(std::fabs(r.landing.x), D::kGoalAreaWidth / 2.0f)
        << "came down at " << r.landing.x << ", " << r.landing.z;
    EXPECT_GT(r.landing.z, 0.5f * D::kHalfLength);
    if (r.landedInTheArea) ++inTheArea;
  }
  EXPECT_GE(inTheArea, kCorners * 3 / 4);
}

}  // namespace
}  // namespace scenes_test
