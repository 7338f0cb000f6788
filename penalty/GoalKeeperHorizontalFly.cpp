/*
 * Drives the keeper's x through a shot. While he stands, onFrame re-plans the slide every frame;
 * once the save state plays, the last plan normally holds and the curve carries him from beginX to
 * endX. A timed drift can follow, and its end clears _isShoot. Steps go through the animator's
 * "move" parameter, which GoalKeeperRootMotion turns into motion, whereas slide and drift write
 * the position directly. A change of control also switches the level in GoalKeeperLevel.
 */
#include "penalty/GoalKeeperHorizontalFly.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/PrimaryPointer.h"
#include "penalty/GoalDetermine.h"
#include "penalty/GoalKeeper.h"
#include "penalty/GoalKeeperClone.h"
#include "penalty/GoalKeeperLevel.h"
#include "penalty/Shoot.h"

namespace penalty {

namespace {

// The keeper starts under the computer's control with this reach, until a level sets its own.
constexpr float kStartFlyDistance = 0.5f;
// The computer's keeper shuffles toward the ball when it is beyond its reach less this share of the slide.
constexpr float kShuffleMargin = 0.7f;
// Before this share of a dive, a super keeper may re-aim.
constexpr float kReaimUntil = 0.5f;

bool standing(const engine::AnimatorStateInfo& info) {
  return info.isName(GoalKeeper::kIdle) || info.isName(GoalKeeper::kMoveLeft) ||
         info.isName(GoalKeeper::kMoveRight);
}

}  // namespace

void GoalKeeperHorizontalFly::onStart() {
  animator_ = getComponent<engine::Animator>();
  setFlyDistance(kStartFlyDistance);
  shootToken_ = Shoot::EventShoot.subscribe(*this, [this] { _isShoot = true; });
  finishToken_ = GoalDetermine::EventFinishShoot.subscribe(*this, [this](bool, Area) { _isShoot = false; });
  startRoutine(takeControlAtEndOfFrame());
}

void GoalKeeperHorizontalFly::onDestroy() {
  Shoot::EventShoot.unsubscribe(shootToken_);
  GoalDetermine::EventFinishShoot.unsubscribe(finishToken_);
  if (share.get() == this) share.reset();
}

engine::Routine GoalKeeperHorizontalFly::takeControlAtEndOfFrame() {
  co_await engine::endOfFrame();
  setIsAIControl(true);
}

void GoalKeeperHorizontalFly::setIsAIControl(bool value) {
  _isAIControl = value;
  if (GoalKeeperLevel* level = GoalKeeperLevel::share.get()) {
    if (value) {
      level->setGKPreviousLevel();
    } else {
      level->setGKControlByHuman();
    }
  }
  EventChangeIsAIControl.raise(value);
}

void GoalKeeperHorizontalFly::setFlyDistance(float distance) {
  _deltaDistance = distance;
  // Listeners get a quarter of the distance: the starting 0.5 reaches them as 0.125.
  EventChangeFlyDistance.raise(distance / 4.0f);
}

void GoalKeeperHorizontalFly::setMove(int move) {
  if (engine::Animator* animator = animator_.get()) animator->setInteger("move", move);
}

GoalKeeper* GoalKeeperHorizontalFly::keeper() const {
  return GoalKeeper::share.get();
}

void GoalKeeperHorizontalFly::reset() {
  driftTime_ = 0.0f;
  justFinishSaving = false;
  _isShoot = false;
}

void GoalKeeperHorizontalFly::calculateFlyingDistance() {
  GoalKeeper* gk = keeper();
  const GoalKeeperClone* clone = GoalKeeperClone::share.get();
  if (!gk || !gk->_ballTarget) return;
  const float dx = gk->_ballTarget->position().x - transform().position().x;
  _sign = engine::mathf::sign(dx);
  const float near =
      clone ? (gk->_direction == 0.0f ? clone->nearDistanceRight : clone->nearDistanceLeft) : 0.0f;
  const float limit = near + _deltaDistance;
  if (_isAIControl) {
    setMove(0);
    // With those numbers he shuffles once the marker is more than 2.1 away. The sign is turned
    // because root motion moves against "move": -1 goes toward +x.
    if (std::fabs(dx) > limit - kShuffleMargin * _deltaDistance) setMove(static_cast<int>(-_sign));
  }
  // Negative when the marker lies inside the near reach, so the slide then runs away from the
  // marker; at most it equals _deltaDistance.
  deltaX = engine::mathf::clamp(std::fabs(dx), 0.0f, limit) - near;
  beginX = transform().position().x;
  endX = beginX + deltaX * _sign;
  _postSaveMoveSpeed = 2.0f * deltaX;
}

void GoalKeeperHorizontalFly::onFrame() {
  engine::Animator* animator = animator_.get();
  if (!animator) return;
  const engine::AnimatorStateInfo info = animator->currentStateInfo(0);
  if (!_isShoot) {
    if (_isAIControl && animator->enabled()) setMove(0);
  } else if (standing(info)) {
    calculateFlyingDistance();
  } else if (info.isName(GoalKeeper::kSave)) {
    normalizedTime = info.normalizedTime;
    if (normalizedTime < kReaimUntil && _superGoalKeeper) calculateFlyingDistance();
    valX = engine::mathf::lerp(beginX, endX, _curve.evaluate(normalizedTime));
    engine::Vector3 p = transform().position();
    p.x = valX;
    transform().setPosition(p);
    isSaving = true;
  } else {
    // During a shot, only a state that is neither standing nor the save gets here, and this is
    // what lets the drift begin.
    isSaving = false;
  }
  if (previousIsSaving && !isSaving) {
    justFinishSaving = true;
    driftTime_ = 0.0f;
  }
  previousIsSaving = isSaving;
  if (justFinishSaving) drift(gameObject().world().time().deltaTime());

  const bool fingerDown = !engine::PrimaryPointer::read(engine::Input::current()).idle();
  // Under the player's control a step lasts only while the pointer is held.
  if (!_isAIControl && standing(info) && !fingerDown && animator->enabled()) setMove(0);
}

void GoalKeeperHorizontalFly::drift(float dt) {
  engine::Vector3 p = transform().position();
  p.x += dt * _postSaveMoveSpeed * _sign;
  transform().setPosition(p);
  driftTime_ += dt;
  if (driftTime_ >= _postSaveMoveDuration) {
    justFinishSaving = false;
    _isShoot = false;
  }
}

}  // namespace penalty
