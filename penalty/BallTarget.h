#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "penalty/Area.h"

namespace engine {
class Rigidbody;
class Transform;
}  // namespace engine

namespace penalty {

// The aim marker: each physics step of a shot it moves to where the ball's straight-line path meets the
// goal plane, kept within the goal's reach. The keeper dives toward it.
class BallTarget final : public engine::Behaviour {
 public:
  // The marker stays within these bounds of the goal plane.
  static constexpr float kMaxX = 5.0f;
  static constexpr float kMaxY = 3.0f;
  // A ball slower than this (squared speed) counts as at rest.
  static constexpr float kRestingSpeedSquared = 0.001f;

  static inline engine::Ref<BallTarget> share;

  BallTarget() = default;
  BallTarget(const BallTarget&) = default;

  engine::Ref<engine::Transform> _ball;
  engine::Ref<engine::Rigidbody> _ballRigidBody;
  engine::Ref<engine::Transform> _ballTarget;
  // The goal plane passes through this object, its up axis the plane's normal.
  engine::Ref<engine::Transform> _endPoint;
  engine::Ref<engine::Transform> _ballTargetPrevious;
  engine::Vector3 _previousPos;
  bool _isShoot = false;

  void event_shoot() { _isShoot = true; }
  void shootFinish(bool, Area) { _isShoot = false; }

  void onCreate() override;
  void onStart() override;
  void onFixedStep() override;
  void onDestroy() override;

 private:
  engine::SubscriptionToken shootToken_ = 0;
  engine::SubscriptionToken finishToken_ = 0;
};

}  // namespace penalty
