/*
 * Predicts where the ball will cross the goal plane and moves a marker there on each physics step
 * between the shot and its decision. The two events switch this on and off through _isShoot;
 * outside a shot the marker stays where it was last put.
 */
#include "penalty/BallTarget.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "penalty/GoalDetermine.h"
#include "penalty/Shoot.h"

namespace penalty {

using engine::Vector3;

void BallTarget::onCreate() {
  share = this;
  // With no marker assigned, this object itself is the one that moves.
  if (!_ballTarget) _ballTarget = &transform();
}

void BallTarget::onStart() {
  if (engine::Transform* ball = _ball.get())
    _ballRigidBody = ball->gameObject().getComponent<engine::Rigidbody>();
  shootToken_ = Shoot::EventShoot.subscribe(*this, [this] { event_shoot(); });
  finishToken_ = GoalDetermine::EventFinishShoot.subscribe(
      *this, [this](bool isGoal, Area area) { shootFinish(isGoal, area); });
}

void BallTarget::onDestroy() {
  Shoot::EventShoot.unsubscribe(shootToken_);
  GoalDetermine::EventFinishShoot.unsubscribe(finishToken_);
  // A later instance may have taken over share, and it must not be cleared then.
  if (share.get() == this) share.reset();
}

void BallTarget::onFixedStep() {
  engine::Transform* ball = _ball.get();
  engine::Rigidbody* body = _ballRigidBody.get();
  engine::Transform* target = _ballTarget.get();
  engine::Transform* plane = _endPoint.get();
  if (!_isShoot || !ball || !body || !target || !plane) return;

  const Vector3 v = body->velocity();
  const Vector3 from = ball->position();
  // A ball at rest has no direction to follow, so the marker goes to the world origin.
  if (v.sqrMagnitude() <= kRestingSpeedSquared) {
    target->setPosition(Vector3::zero());
  } else {
    const Vector3 direction = v.normalized();
    const Vector3 normal = plane->up();
    const float denominator = Vector3::dot(direction, normal);
    // A path parallel to the plane never meets it, and the division below would be by zero.
    if (denominator == 0.0f) {
      target->setPosition(Vector3(from.x, from.y, plane->position().z));
    } else {
      // For a ball at the origin heading (0.6, 0, 0.8) and a plane at z 10 with its normal along
      // z, this is 10 / 0.8 = 12.5; the crossing is at x 7.5 and is then held to 5.
      const float along = Vector3::dot(plane->position() - from, normal) / denominator;
      Vector3 crossing = from + direction * along;
      crossing.y = engine::mathf::clamp(crossing.y, 0.0f, kMaxY);
      crossing.x = engine::mathf::clamp(crossing.x, -kMaxX, kMaxX);
      target->setPosition(crossing);
    }
  }
  _previousPos = from;
  if (engine::Transform* previous = _ballTargetPrevious.get()) previous->setPosition(from);
}

}  // namespace penalty
