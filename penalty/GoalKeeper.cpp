/*
 * Places the keeper for a ball, times his dive and steers his hands toward the ball's target
 * marker. In the fixed step evaluateTarget() turns the marker's offset into _direction, _distance
 * and _height, sendParams() passes them to his animator and to the clone's, and checkDive() starts
 * one save when the ball is near enough. onFrame() reads the animator's state to decide which
 * parameters may still change, and UpdateIK() weighs the pull on the hands. The shot event arms
 * the dive and the shot-finished event halts the fixed step; reset() disarms the dive until the
 * next shot.
 */
#include "penalty/GoalKeeper.h"

#include <cmath>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Trace.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "penalty/BallTarget.h"
#include "penalty/GoalDetermine.h"
#include "penalty/GoalKeeperClone.h"
#include "penalty/MyKeeperJump.h"
#include "penalty/Shoot.h"
#include "penalty/Tags.h"

namespace penalty {

namespace {

using engine::Vector3;

constexpr float kNear = 1e-4f;

Vector3 flat(Vector3 v) {
  return {v.x, 0.0f, v.z};
}

}  // namespace

void GoalKeeper::reflect(engine::TypeBuilder<GoalKeeper>& t) {
  t.base<engine::Behaviour>().operation("onAnimEnd_Idle", &GoalKeeper::onAnimEnd_Idle);
}

// With posts at x = -3 and 3 on z = 0 and a ball at (3, 0, -8), the distances are 10 and 8, so the
// bisector meets the goal line at x = 0.33. For lineZ = -2, t is 6 / 8 and the keeper stands at
// (1, 0, -2). The clamp keeps him between the ball and the goal line.
Vector3 GoalKeeper::standingPoint(Vector3 ball, Vector3 left, Vector3 right, float lineZ) {
  const Vector3 b = flat(ball);
  const Vector3 l = flat(left);
  const Vector3 r = flat(right);
  const float toLeft = (l - b).magnitude();
  const float toRight = (r - b).magnitude();
  // The bisector of the angle L-B-R meets the goal line where it divides L-R as |BL| : |BR|. A ball on
  // a post has no angle to halve: the keeper covers that post.
  const Vector3 p =
      toLeft + toRight < kNear ? (l + r) * 0.5f : (l * toRight + r * toLeft) / (toLeft + toRight);
  const float depth = p.z - b.z;
  const float t = std::fabs(depth) < kNear ? 1.0f : engine::mathf::clamp01((lineZ - b.z) / depth);
  const Vector3 at = b + (p - b) * t;
  return {at.x, 0.0f, at.z};
}

void GoalKeeper::onCreate() {
  share = this;
  _cachedTrans = &transform();
  if (!_animator) _animator = getComponent<engine::Animator>();
}

void GoalKeeper::lookUpSceneObjects() {
  if (Shoot* shoot = Shoot::share.get(); shoot && !_ball) _ball = &shoot->transform();
  if (BallTarget* target = BallTarget::share.get(); target && !_ballTarget) _ballTarget = target->_ballTarget;
  if (GoalKeeperClone* clone = GoalKeeperClone::share.get(); clone && !_animatorSave) {
    _animatorSave = clone->getComponent<engine::Animator>();
  }
}

void GoalKeeper::onStart() {
  lookUpSceneObjects();
  shootToken_ = Shoot::EventShoot.subscribe(*this, [this] {
    _isJumped = false;
    _isShootEnd = false;
  });
  finishToken_ = GoalDetermine::EventFinishShoot.subscribe(*this, [this](bool, Area) { _isShootEnd = true; });
}

void GoalKeeper::onDestroy() {
  Shoot::EventShoot.unsubscribe(shootToken_);
  GoalDetermine::EventFinishShoot.unsubscribe(finishToken_);
  if (share.get() == this) share.reset();
}

void GoalKeeper::CalculateJump() {
  if (auto* slide = getComponent<MyKeeperJump>()) slide->target = _ballTarget;
}

void GoalKeeper::reset() {
  // The swipe shot resets the keeper from its own start, which may come before this one's.
  lookUpSceneObjects();
  placeGK();
  // A factor rather than a flag: 1 while the ball is untouched, 0 after contact, which takes the
  // pull off the hands in UpdateIK().
  _isTouchedTheBall = 1;
  _isJumped = true;
  if (engine::Animator* animator = _animator.get()) animator->play(kIdle, 0, 0.0f);
}

void GoalKeeper::placeGK() {
  GoalDetermine* goal = GoalDetermine::share.get();
  const engine::Transform* ball = _ball.get();
  if (!goal || !ball || !goal->_poleLeft || !goal->_poleRight) return;
  transform().setPosition(standingPoint(ball->position(), goal->_poleLeft->position(),
                                        goal->_poleRight->position(), _goalKeeperZ));
}

void GoalKeeper::onFixedStep() {
  if (_isShootEnd) return;
  updateFrame = true;
  // The target is evaluated first, because both the animator parameters and the choice of dive use
  // its results.
  if (isEvaluateTarget) evaluateTarget();
  if (const engine::Transform* ball = _ball.get(); updateParams && ball && ball->position().z < 0.0f)
    sendParams();
  if (!_isJumped) checkDive();
}

void GoalKeeper::evaluateTarget() {
  const engine::Transform* marker = _ballTarget.get();
  if (!marker) return;
  const Vector3 m = marker->position();
  const float dx = m.x - transform().position().x;
  _direction = (engine::mathf::clamp(dx, -kAhead, kAhead) + kAhead) / kAhead;
  _distance = (engine::mathf::clamp(std::fabs(dx), kAhead, _maxDistance) - kAhead) / (_maxDistance - kAhead);
  _height = (engine::mathf::clamp(m.y, _minHeight, _maxHeight) - _minHeight) / (_maxHeight - _minHeight);
}

void GoalKeeper::sendParams() {
  engine::Animator* own = _animator.get();
  if (!own || !own->enabled()) return;
  for (engine::Animator* animator : {own, _animatorSave.get()}) {
    if (!animator) continue;
    if (_updateDirection) animator->setFloat("direction", _direction);
    animator->setFloat("distance", _distance);
    if (_isTouchedTheBall == 1) animator->setFloat("height", _height);
  }
}

void GoalKeeper::checkDive() {
  const engine::Animator* clone = _animatorSave.get();
  const engine::Transform* ball = _ball.get();
  const engine::Transform* marker = _ballTarget.get();
  if (!ball || !marker) return;
  // The clone gets the same parameters, so the length of its current state stands for that of the
  // save; with no clone the duration is 0 and the dive practically never comes due.
  _jumpDuration = (clone ? clone->currentStateInfo(0).length : 0.0f) * _delayFactor;
  const auto* body = ball->gameObject().getComponent<engine::Rigidbody>();
  _speedBall = body ? body->velocity().z : 0.0f;
  if (_speedBall <= 0.0f) return;
  _timeLeftForBallToReachEndPoint = (marker->position().z - ball->position().z) / _speedBall;
  const float t = _timeLeftForBallToReachEndPoint;
  // Too early, the check simply runs again next step. With a duration of 1, a factor of 1 and 0.75
  // left, the dive begins at 0.25, which makes up for the time already gone.
  if (t < 0.0f || t > _jumpDuration) return;
  _isJumped = true;
  _startTime = (_jumpDuration - t) * _predictFactor;
  dive();
}

// A marker nearly straight ahead gets the centre save whether or not backCam is active; a side
// save needs it active, and otherwise no animation is played though the dive counts as made.
void GoalKeeper::dive() {
  engine::Animator* animator = _animator.get();
  std::string_view state;
  if (_distance < kCentreSave) {
    state = kSaveCenter;
  } else if (const engine::GameObject* view = backCam.get(); view && view->activeInHierarchy()) {
    state = kSave;
  }
  if (animator && !state.empty()) {
    animator->play(state, 0, _startTime);
    engine::trace::event("dive", {{"state", state}, {"start", _startTime}});
  }
  isShot = true;
}

void GoalKeeper::onFrame() {
  keepStateBooks();
}

void GoalKeeper::keepStateBooks() {
  const engine::Animator* animator = _animator.get();
  if (!animator) return;
  const engine::AnimatorStateInfo info = animator->currentStateInfo(0);
  if (info.isName(kIdle) || info.isName(kMoveLeft) || info.isName(kMoveRight)) {
    updateParams = true;
    _updateDirection = true;
  } else if (info.isName(kSave) || info.isName(kSaveCenter)) {
    isShot = false;
    updateParams = true;
    // The side is frozen during a dive.
    _updateDirection = false;
  } else {
    updateParams = false;
    _updateDirection = false;
  }
}

bool GoalKeeper::inSave() const {
  const engine::Animator* animator = _animator.get();
  if (!animator) return false;
  const engine::AnimatorStateInfo info = animator->currentStateInfo(0);
  return info.isName(kSave) || info.isName(kSaveCenter);
}

void GoalKeeper::UpdateIK() {
  const engine::Transform* marker = _ballTarget.get();
  const engine::Transform* ball = _ball.get();
  if (!inSave() || !marker || !ball || marker->position().y >= kReachBelow) {
    hitWeight = 0.0f;
    return;
  }
  // _animator needs no check here, since inSave() is false without one.
  const float progress = _animator->currentStateInfo(0).normalizedTime;
  const float remaining = std::fabs(marker->position().z - ball->position().z);
  // A product, so a zero in one factor lets go of the ball: 0.8 x 1 x 0.5 gives 0.4, and after
  // contact 0.
  hitWeight = engineFreeHitWeight.evaluate(progress) * static_cast<float>(_isTouchedTheBall) *
              distanceWeight.evaluate(remaining);
}

void GoalKeeper::onLateFrame() {
  // Set by the fixed step, so frames without one skip the work.
  if (!updateFrame) return;
  UpdateIK();
  updateFrame = false;
}

void GoalKeeper::onAnimatorIK(int) {
  engine::Animator* animator = _animator.get();
  const engine::Transform* marker = _ballTarget.get();
  if (!animator || !marker) return;
  UpdateIK();
  const Vector3 at = marker->position();
  animator->setIKPosition(engine::IKGoal::LeftHand, at);
  animator->setIKPosition(engine::IKGoal::RightHand, at);
  // The animator holds each weight within [0, 1].
  animator->setIKPositionWeight(engine::IKGoal::LeftHand, _weight * hitWeight * 2.0f * _direction);
  animator->setIKPositionWeight(engine::IKGoal::RightHand, _weight * hitWeight * 2.0f * (1.0f - _direction));
}

void GoalKeeper::onContactEnter(const engine::Contact& contact) {
  const engine::GameObject* other = contact.gameObject.get();
  if (!other || !other->compareTag(kTagBall)) return;
  _isTouchedTheBall = 0;
  // The touch is recorded either way, but listeners hear of it just while the shot is undecided.
  if (!_isShootEnd) EventBallHitGK.raise();
}

void GoalKeeper::onTriggerEnter(engine::Collider& other) {
  // Acts just on the object named kAlertCubeName, and plays the save on playerkeeper's animator
  // instead of its own.
  if (gameObject().name() != kAlertCubeName || !other.gameObject().compareTag(kTagBall)) return;
  if (engine::GameObject* keeper = playerkeeper.get()) {
    if (auto* animator = keeper->getComponent<engine::Animator>()) animator->play(kSave, 0, kAlertSaveStart);
  }
}

void GoalKeeper::setUniform(Country country) {
  if (!_matGK) return;
  // Brazil gives "Uniform/UniformFootball_Brazil"; if no such texture is found, the present kit
  // stays on.
  const std::string name = std::string("Uniform/UniformFootball_") + countryName(country);
  if (auto texture = engine::Resources::global().get<engine::Texture>(name)) _matGK->setMainTexture(texture);
}

}  // namespace penalty
