/*
 * Plans the computer's shot as a curve and then flies the ball along it frame by frame. A shot
 * draws random heights, aim and bend, samples a quadratic curve from the goal end to the ball, and
 * keeps the samples that matter as _ballPath. That path runs from goal to ball, so _index starts
 * at its end and counts down as the ball passes points. Each steering step rewrites the ball's
 * velocity in the shot frame, and _isShootByAI gates this until the last point is passed or a
 * reset clears it. While the player shoots, frames go to the base class instead.
 */
#include "penalty/ShootAI.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "penalty/GoalKeeperHorizontalFly.h"
#include "penalty/My_ballkick.h"
#include "penalty/Second_cam.h"
#include "penalty/SimpleMatchLogic.h"
#include "penalty/Wall.h"
#include "penalty/randomise_position.h"
#include "shell/SceneTable.h"

namespace penalty {

namespace {

using engine::Vector3;
namespace mathf = engine::mathf;

// Curve bounds: beyond this depth the ball may bend fully either way; nearer, the allowance toward
// the outside of the aimed post follows the curve over the depths from 16.5 to 32.
constexpr float kFullCurveBeyond = 32.0f;
constexpr float kCurveFromDepth = 16.5f;
constexpr float kCurveDepthSpan = 15.5f;
constexpr float kCurvePostX = 3.4f;
// A curve level of 1 keeps the bend within this share of the bound.
constexpr float kLeastBendShare = 0.95f;
// The middle control point: half-way to the goal for near spots, 11 units ahead of the ball for far ones.
constexpr float kNearSpotZ = -22.0f;
constexpr float kFarMiddleAhead = 11.0f;
// With no wall to clear, the heights are drawn from these ranges whatever the distance.
constexpr float kOpenLowest = 0.145f;
constexpr float kOpenEndHighest = 2.8f;
constexpr float kOpenMiddleHighest = 4.3f;

// Gives a at t = 0 and c at t = 1. The curve is only pulled toward b: at t = 0.5 the weights are
// 0.25, 0.5 and 0.25, so moving b sideways by 3 shifts that point by 1.5.
Vector3 bezier(Vector3 a, Vector3 b, Vector3 c, float t) {
  const float u = 1.0f - t;
  return a * (u * u) + b * (2.0f * u * t) + c * (t * t);
}

}  // namespace

void ShootAI::onCreate() {
  CurrentCount = SimpleMatchLogic::_count;
  Shoot::onCreate();
  shareAI = this;
  _ballPath.clear();
  _shootDirection = Direction::Both;
}

void ShootAI::onStart() {
  Shoot::onStart();
  _isShootByAI = false;
}

void ShootAI::onDestroy() {
  Shoot::onDestroy();
  // Clears the shared reference only while it still names this object, so an instance that has
  // since registered itself stays reachable.
  if (shareAI.get() == this) shareAI.reset();
}

bool ShootAI::reloadAfterTurnOver() {
  if (!Second_cam::Secondcam) return false;
  // Lowered before the load, so one request leads to one reload.
  Second_cam::Secondcam = false;
  engine::World& world = gameObject().world();
  world.loadScene(world.sceneName());
  return true;
}

void ShootAI::reset() {
  _isShootByAI = false;
  if (reloadAfterTurnOver()) {
    My_ballkick::kick = false;
    My_ballkick::factor = My_ballkick::kStartFactor;
    return;
  }
  Shoot::reset();
}

void ShootAI::reset(float x, float z) {
  engine::World& world = gameObject().world();
  if (world.sceneName() == shell::SceneTable::SimpleSoundLogic.name) {
    if (auto* spot = world.findObjectOfType<randomise_position>()) spot->randomPOs();
  }
  // The parity test comes first, so on an odd count the turn-over flag is left standing for a
  // later reset.
  if (SimpleMatchLogic::_count % 2 == 0 && reloadAfterTurnOver())
    engine::log::info("restarting          lsdlskdlkdls");
  Shoot::reset(x, z);
  _isShootByAI = false;
}

bool ShootAI::playerShoots() const {
  const GoalKeeperHorizontalFly* fly = GoalKeeperHorizontalFly::share.get();
  return fly && fly->IsAIControl() && willBeShootByUser;
}

void ShootAI::shoot(Direction shootDirection, float curveLevel, float difficulty) {
  // Subscribers to EventShoot run before the new path exists and before _isShootByAI is raised
  // here.
  announceShot("computer");
  _isShootByAI = true;
  _ballPath = createPath(shootDirection, curveLevel, difficulty, ballPosition());
  _index = static_cast<int>(_ballPath.size()) - 1;
}

// Blends the two rows around the distance, which must stand in ascending order. At 20 the rows for
// 19 and 21 mix half and half, so the last field becomes 1.65. Below the first row the clamp
// yields that row; beyond the last, the last row is returned unblended.
ShootAI::DataShootAI ShootAI::heightsAt(float distance) const {
  const std::size_t last = dataShootAI.size() - 1;
  if (distance > dataShootAI[last]._distance) return dataShootAI[last];
  std::size_t i = 0;
  while (i + 1 < last && dataShootAI[i + 1]._distance < distance) ++i;
  const DataShootAI& a = dataShootAI[i];
  const DataShootAI& b = dataShootAI[i + 1];
  const float f = mathf::clamp01((distance - a._distance) / (b._distance - a._distance));
  auto mix = [f](float from, float to) { return mathf::lerp(from, to, f); };
  return {mix(a._distance, b._distance),
          mix(a._yMid_Min, b._yMid_Min),
          mix(a._yEnd_Min_When_Mid_Min, b._yEnd_Min_When_Mid_Min),
          mix(a._yEnd_Max_When_Mid_Min, b._yEnd_Max_When_Mid_Min),
          mix(a._yMid_Max, b._yMid_Max),
          mix(a._yEnd_Min_When_Mid_Max, b._yEnd_Min_When_Mid_Max),
          mix(a._yEnd_Max_When_Mid_Max, b._yEnd_Max_When_Mid_Max)};
}

std::vector<Vector3> ShootAI::createPath(Direction direction, float curveLevel, float difficulty,
                                         Vector3 ballPostion) {
  engine::Random& random = engine::Random::global();
  const float x = ballPostion.x;
  const float z = ballPostion.z;
  const float dist = std::hypot(x, z);
  if (direction == Direction::Both) direction = random.range(0, 2) == 0 ? Direction::Left : Direction::Right;

  const DataShootAI h = heightsAt(dist);
  float yMid = random.range(h._yMid_Min, h._yMid_Max);
  // How high the middle was drawn within its range decides the end heights. At distance 19 a
  // middle of 3.55 gives t = 0.5 and an end between about 1.17 and 1.95. A row's two middle
  // heights must differ, since their difference is the divisor.
  const float t = std::fabs(yMid - h._yMid_Min) / std::fabs(h._yMid_Max - h._yMid_Min);
  const float yEndMin = mathf::lerp(h._yEnd_Min_When_Mid_Min, h._yEnd_Min_When_Mid_Max, t);
  const float yEndMax = mathf::lerp(h._yEnd_Max_When_Mid_Min, h._yEnd_Max_When_Mid_Max, t);
  float yEnd = random.range(yEndMin, yEndMax);

  // A higher value narrows the aim toward the post: 0.5 draws the right side from 1.65 to 3.45, 1
  // from 3.3 to 3.45.
  const float xr = kAimAccurateX * mathf::clamp01(difficulty);
  const float endX =
      direction == Direction::Right ? random.range(xr, kAimOuterX) : random.range(-kAimOuterX, -xr);

  if (std::fabs(z) > kFullCurveBeyond) {
    _maxLeft = -kMaxCurve;
    _maxRight = kMaxCurve;
  } else {
    // With the linear curve, a depth of 24.25 gives c = 0.5 and m = 1.75; an aim at x = 1.7 then
    // limits the rightward bend to 2.625.
    const float c = _animationCurve.evaluate((std::fabs(z) - kCurveFromDepth) / kCurveDepthSpan);
    const float m = kMaxCurve * mathf::clamp01(c);
    _maxRight = mathf::lerp(kMaxCurve, m, endX / kCurvePostX);
    _maxLeft = mathf::lerp(-kMaxCurve, -m, endX / -kCurvePostX);
  }
  // Level 0 allows any bend from none to the bound, while level 1 leaves only the outermost
  // twentieth on either side.
  const float k = kLeastBendShare * mathf::clamp01(curveLevel);
  const float a = random.range(_maxLeft, k * _maxLeft);
  const float b = random.range(k * _maxRight, _maxRight);
  const float offset = random.range(0, 2) == 0 ? a : b;
  EventChangeCurveRange.raise(offset);

  // Both branches give -11 at z = -22, so the middle point does not jump between near and far
  // spots.
  float midZ = z >= kNearSpotZ ? z / 2.0f : z + kFarMiddleAhead;
  // The table's heights are made for kicks over a wall; a scene without a wall keeps them too.
  if (const Wall* wall = Wall::share.get(); wall && !wall->IsWall()) {
    yEnd = random.range(kOpenLowest, kOpenEndHighest);
    yMid = random.range(kOpenLowest, kOpenMiddleHighest);
    midZ = z / 2.0f;
  }

  const Vector3 end(endX, yEnd, 0.0f);
  const Vector3 middle((x + endX) / 2.0f + offset, yMid, midZ);
  _debugPath.clear();
  for (int i = 0; i < kSamples; ++i) {
    const float s = static_cast<float>(i) / static_cast<float>(kSamples - 1);
    _debugPath.push_back(bezier(end, middle, ballPostion, engine::ease(easeType, s)));
  }

  // Samples between the control limit and this final point are dropped, so the last stretch is
  // flown toward a single target.
  std::vector<Vector3> path{findPointInPathAtZ(_debugPath, kLastPointZ)};
  for (const Vector3& p : _debugPath) {
    if (p.z < -_ballControlLimit) path.push_back(p);
  }
  // The last sample is the ball's own position.
  if (path.size() > 1) path.pop_back();
  return path;
}

Vector3 ShootAI::findPointInPathAtZ(const std::vector<Vector3>& points, float z) {
  for (std::size_t j = 1; j < points.size(); ++j) {
    if (points[j].z < z) {
      const Vector3 nearer = points[j - 1];
      const Vector3 farther = points[j];
      // Depths fall along the points: for z = -3 between -2 and -4, f is 0.5.
      const float f = mathf::clamp01((z - nearer.z) / (farther.z - nearer.z));
      return Vector3::lerp(nearer, farther, f);
    }
  }
  return Vector3::zero();
}

void ShootAI::onFrame() {
  if (playerShoots()) {
    Shoot::onFrame();
    return;
  }
  if (_isShooting && _isShootByAI) steer();
}

void ShootAI::steer() {
  engine::Rigidbody* ball = _ball.get();
  engine::Transform* frame = _ballParent.get();
  if (!ball || !frame || _ballPath.empty()) return;
  const Vector3 at = ballPosition();
  while (_index > 0 && at.z > _ballPath[static_cast<std::size_t>(_index)].z) --_index;
  // Still true after the loop only when index 0 has been passed too, so the decrement ends the
  // steering.
  if (at.z > _ballPath[static_cast<std::size_t>(_index)].z) {
    --_index;
    if (_index < 0) {
      // Past the last point: the ball flies on by itself.
      _isShootByAI = false;
      return;
    }
  }
  const Vector3 point = _ballPath[static_cast<std::size_t>(_index)];
  // Both points go through the same transform, so the frame's origin cancels out and only the
  // direction in its axes remains.
  const Vector3 d = (frame->inverseTransformPoint(point) - frame->inverseTransformPoint(at)).normalized();
  const float yaw = std::atan2(d.x, d.z);
  const float pitch = std::atan2(d.y, d.z);
  // Scales the climb to the fixed forward speed: at 24 forward, a direction rising 1 per 4 forward
  // asks for 6 upward.
  yVelocityTarget = _zVelocity * std::tan(pitch);
  angleZY = pitch * mathf::kRad2Deg;
  const float xTarget = _zVelocity * std::tan(yaw);

  const Vector3 velocity = ball->velocity();
  // A ball not yet moving toward the point takes the whole correction.
  _remainTimeToNextPointZ = velocity.z > 0.0f ? std::fabs(point.z - at.z) / velocity.z : 1.0f;
  // The seconds left serve as the blend weight: 6 units away at 24 a second gives 0.25, so
  // corrections soften as the point nears.
  const float r = mathf::clamp01(_remainTimeToNextPointZ);
  const Vector3 local = toShotFrame(velocity);
  // Forward speed is set outright rather than blended, which keeps it at _zVelocity however the
  // ball is turned.
  ball->setVelocity(toWorld(
      Vector3(mathf::lerp(local.x, xTarget, r), mathf::lerp(local.y, yVelocityTarget, r), _zVelocity)));
}

}  // namespace penalty
