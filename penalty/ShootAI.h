#pragma once

#include <array>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Ease.h"
#include "penalty/Direction.h"
#include "penalty/Shoot.h"

namespace penalty {

// The computer shooter, on the ball in place of Shoot: while the computer keeps goal the player swipes
// as with Shoot; when the player keeps goal it plans a curved path from the spot to a point on the goal
// line and steers the ball along it. The plan is random within ranges set by the distance, the curve and
// accuracy levels.
class ShootAI final : public Shoot {
 public:
  // Height ranges of a shot by the spot's distance from the goal centre.
  struct DataShootAI {
    float _distance;
    float _yMid_Min;
    float _yEnd_Min_When_Mid_Min;
    float _yEnd_Max_When_Mid_Min;
    float _yMid_Max;
    float _yEnd_Min_When_Mid_Max;
    float _yEnd_Max_When_Mid_Max;
  };
  // A middle control point high over the wall goes with a low end height, a low one with a high end.
  static constexpr std::array<DataShootAI, 6> kDataShootAI = {{
      {16.5f, 2.6f, 2.1f, 2.4f, 4.3f, 0.145f, 0.76f},
      {19.0f, 2.8f, 2.2f, 2.4f, 4.3f, 0.145f, 1.5f},
      {21.0f, 2.8f, 2.2f, 2.4f, 4.3f, 0.145f, 1.8f},
      {23.0f, 2.8f, 2.3f, 2.55f, 4.3f, 0.145f, 2.2f},
      {27.0f, 3.0f, 1.8f, 2.6f, 4.3f, 0.145f, 2.6f},
      {35.0f, 3.2f, 1.6f, 2.8f, 4.3f, 0.145f, 2.8f},
  }};
  // The aim's outer bound, just inside a post, and how far toward it full accuracy pushes the aim.
  static constexpr float kAimOuterX = 3.45f;
  static constexpr float kAimAccurateX = 3.3f;
  static constexpr float kMaxCurve = 3.5f;
  static constexpr int kSamples = 12;
  // The ball is steered at the point this far in front of the goal line last.
  static constexpr float kLastPointZ = -3.0f;

  static void reflect(engine::TypeBuilder<ShootAI>& t) { t.base<Shoot>(); }

  static inline engine::Ref<ShootAI> shareAI;
  static inline engine::Event<float> EventChangeCurveRange;

  ShootAI() = default;
  ShootAI(const ShootAI&) = default;

  std::vector<engine::Vector3> _ballPath;
  int _index = 0;
  bool _isShootByAI = false;
  float _remainTimeToNextPointZ = 0.0f;
  float yVelocityTarget = 0.0f;
  float angleZY = 0.0f;
  float _maxLeft = -kMaxCurve;
  float _maxRight = kMaxCurve;
  float _curveLevel = 0.5f;
  float _difficulty = 0.5f;
  Direction _shootDirection = Direction::Both;
  bool willBeShootByUser = true;
  engine::Ease easeType = engine::Ease::InOutCubic;
  // Outward-curve allowance over the spot's depth, 0 at 16.5 and 1 at 32 units.
  engine::AnimationCurve _animationCurve = engine::AnimationCurve::linear(0.0f, 0.0f, 1.0f, 1.0f);
  std::array<DataShootAI, 6> dataShootAI = kDataShootAI;
  int CurrentCount = 0;
  // Every sampled point of the last plan, for inspection.
  std::vector<engine::Vector3> _debugPath;

  void shoot() { shoot(_shootDirection, _curveLevel, _difficulty); }
  void shoot(Direction shootDirection, float curveLevel, float difficulty);
  std::vector<engine::Vector3> createPath(Direction direction, float curveLevel, float difficulty,
                                          engine::Vector3 ballPostion);
  // The point at depth `z` on the path through `points` (from the goal end), between the first point
  // nearer the ball than `z` and the one before it; the origin when none is.
  static engine::Vector3 findPointInPathAtZ(const std::vector<engine::Vector3>& points, float z);
  // The height ranges for a spot this far from the goal centre.
  DataShootAI heightsAt(float distance) const;

  void reset() override;
  void reset(float x, float z) override;
  void onCreate() override;
  void onStart() override;
  void onFrame() override;
  void onDestroy() override;

 private:
  void steer();
  // After the scene was turned over to the computer's kick, loads it again for the player's; true if so.
  bool reloadAfterTurnOver();
  // The ball is in the computer keeper's goal: the player shoots.
  bool playerShoots() const;
};

}  // namespace penalty
