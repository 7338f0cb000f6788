#include "cricket/match/Deliveries.h"

#include <cmath>
#include <string>

namespace cricket {

namespace {

using StrikeType = Pitch::StrikeType;
constexpr float kGravity = 9.81f;

// What a delivery does and which strokes it offers for swings of each timing and side.
struct DeliveryPlan {
  std::string name;
  // Along the pitch, metres per second.
  float speed;
  // Height and sideways offset as the ball reaches the bat.
  float heightAtBat;
  float offsideAtBat;
  // Swing or drift across the pitch, newtons on the unit-mass ball.
  float sideways;
  // The side a swing must take; Either for a straight ball.
  StrikeType side;
  bool hitsWicket;
  HitType best, good, early, late, wrongSide;
  // Widens (above 1) or narrows the timing windows.
  float tolerance;
};

// Seconds of contact around the arrival, before scaling by the delivery's tolerance.
constexpr float kBestHalfWidth = 0.05f;
constexpr float kGoodEarly = 0.10f;
constexpr float kGoodLate = 0.09f;
constexpr float kEarliest = 0.18f;
constexpr float kLatest = 0.16f;
constexpr float kWrongSideHalfWidth = 0.07f;
// The stumps break this long after the last window closes, so a contact and a broken wicket never
// fall on the same ball.
constexpr float kStumpsAfterLastWindow = 0.02f;

StrikeType otherSide(StrikeType side) {
  return side == StrikeType::Left ? StrikeType::Right : StrikeType::Left;
}

Pitch build(const DeliveryPlan& plan) {
  Pitch pitch;
  pitch.name = plan.name;
  pitch.ballOrigin = ground::kRelease;
  const float distance = ground::kRelease.x - ground::kBatPoint.x;
  const float arrival = distance / plan.speed;
  const float vy = (plan.heightAtBat - ground::kRelease.y + 0.5f * kGravity * arrival * arrival) / arrival;
  const float vz = (plan.offsideAtBat - 0.5f * plan.sideways * arrival * arrival) / arrival;
  pitch.ballVelocity = {-plan.speed, vy, vz};
  pitch.ballForce = {0.0f, 0.0f, plan.sideways};

  const float k = plan.tolerance;
  auto window = [&](float from, float to, StrikeType side, HitType hit) {
    pitch.strikeTimes.push_back({{arrival + from * k, arrival + to * k}, side, hit});
  };
  window(-kBestHalfWidth, kBestHalfWidth, plan.side, plan.best);
  window(-kGoodEarly, kGoodLate, plan.side, plan.good);
  window(-kEarliest, -kGoodEarly, plan.side, plan.early);
  window(kGoodLate, kLatest, plan.side, plan.late);
  if (plan.side != StrikeType::Either) {
    window(-kWrongSideHalfWidth, kWrongSideHalfWidth, otherSide(plan.side), plan.wrongSide);
  }
  pitch.hitsWicket = plan.hitsWicket;
  pitch.hitsWicketAtTime = arrival + kLatest * k + kStumpsAfterLastWindow;
  return pitch;
}

Hit flight(HitType type, float alongPitch, float offside, float horizontalSpeed, float upSpeed) {
  Hit hit;
  hit.name = std::to_string(int(type));
  const float length = std::hypot(alongPitch, offside);
  hit.ballVelocity = {horizontalSpeed * alongPitch / length, upSpeed, horizontalSpeed * offside / length};
  return hit;
}

}  // namespace

std::vector<Pitch> StandardPitches() {
  using H = HitType;
  const DeliveryPlan plans[] = {
      {"Pace on the stumps", 24.0f, 0.7f, 0.0f, 0.0f, StrikeType::Either, true, H::sixLeftFront,
       H::fourRightWall, H::twoLeftFielder, H::outRight2, H::NONE, 1.0f},
      {"Pace wide of off", 25.0f, 0.8f, 0.9f, 0.0f, StrikeType::Right, false, H::sixRightFront,
       H::fourRightWall, H::twoRightFielder, H::outRight2, H::outRight2, 1.0f},
      {"Yorker", 26.0f, 0.15f, 0.0f, 0.0f, StrikeType::Either, true, H::fourLeftWall, H::twoLeftFielder,
       H::outLeft, H::outRight2, H::NONE, 0.85f},
      {"Bouncer", 23.0f, 2.4f, 0.1f, 0.0f, StrikeType::Left, false, H::sixLeftBack, H::fourLeftWall,
       H::outLeft, H::outLeft2, H::outRight2, 1.0f},
      {"Into the pads", 22.0f, 0.5f, -0.3f, -1.0f, StrikeType::Left, false, H::sixLeftFront, H::fourLeftWall,
       H::threeLeft, H::outLeft2, H::outRight, 1.0f},
      {"Off spin", 15.0f, 0.6f, -0.1f, -2.5f, StrikeType::Left, true, H::sixLeftFront, H::fourLeftWall,
       H::outLeft, H::outLeft2, H::outRight, 1.25f},
      {"Leg spin", 15.5f, 0.6f, 0.5f, 2.5f, StrikeType::Right, false, H::sixRightBack, H::fourRightWall,
       H::twoRightFielder, H::outRight2, H::outLeft2, 1.25f},
      {"Slower ball", 17.0f, 0.8f, 0.0f, 0.0f, StrikeType::Either, true, H::sixRightFront, H::threeRight,
       H::twoRightFielder, H::outRight2, H::NONE, 1.1f},
  };
  std::vector<Pitch> pitches;
  for (const DeliveryPlan& plan : plans) pitches.push_back(build(plan));
  return pitches;
}

std::vector<Hit> StandardHits() {
  using H = HitType;
  // Sixes climb steeply and fast enough to pass the rope before the ball ends; fours are flat drives
  // that land inside the rope and run on; twos and threes drop in front of the deep fielders; the
  // outs hang high for a catch at the infield ring.
  return {
      flight(H::sixRightBack, -0.6f, 0.8f, 36.0f, 12.0f),
      flight(H::sixLeftBack, -0.6f, -0.8f, 36.0f, 12.0f),
      flight(H::sixRightFront, 0.6f, 0.8f, 36.0f, 12.0f),
      flight(H::sixLeftFront, 0.6f, -0.8f, 36.0f, 12.0f),
      flight(H::fourRightWall, 0.2f, 1.0f, 32.0f, 4.5f),
      flight(H::fourLeftWall, 0.2f, -1.0f, 32.0f, 4.5f),
      flight(H::threeRight, 0.5f, 0.85f, 20.0f, 8.0f),
      flight(H::threeLeft, 0.5f, -0.85f, 20.0f, 8.0f),
      flight(H::twoRightFielder, 0.7f, 0.7f, 14.0f, 6.0f),
      flight(H::twoLeftFielder, 0.7f, -0.7f, 14.0f, 6.0f),
      flight(H::outLeft, 0.8f, -0.6f, 8.5f, 16.0f),
      flight(H::outRight, 0.8f, 0.6f, 8.5f, 16.0f),
      flight(H::outRight2, -0.7f, 0.7f, 11.5f, 12.0f),
      flight(H::outLeft2, -0.7f, -0.7f, 11.5f, 12.0f),
  };
}

float ArrivalTime(const Pitch& pitch) {
  return (pitch.ballOrigin.x - ground::kBatPoint.x) / -pitch.ballVelocity.x;
}

}  // namespace cricket
