/*
 * Turns a pointer drag into a shot and steers the ball in flight. Each turn starts in reset, which
 * places the ball, turns the shot frame toward the goal at the origin, picks the forward speed and
 * announces the turn. After that onFrame samples the pointer: the first drag that passes the test
 * starts the kicker and raises EventShoot, and later drags bend the flight. _isShooting marks a
 * live turn, _isShoot a shot already made, and _canControlBall whether drags still steer. A
 * blocking contact or the finish event ends the turn.
 */
#include "penalty/Shoot.h"

#include <cmath>

#include "engine/animation/ClipPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/Trace.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/PrimaryPointer.h"
#include "engine/physics/Contact.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/UiSystem.h"
#include "penalty/CameraManager.h"
#include "penalty/GoalDetermine.h"
#include "penalty/GoalKeeper.h"
#include "penalty/My_ballkick.h"
#include "penalty/SimpleMatchLogic.h"
#include "penalty/Tags.h"
#include "penalty/Wall.h"

namespace penalty {

namespace {

using engine::Vector3;

// A drag over the whole screen height (up, down) or width (sideways) changes the ball's speed by this much.
constexpr float kFactorUpConstant = 16.32f;
constexpr float kFactorDownConstant = 5.76f;
constexpr float kFactorLeftRightConstant = 15.04f;
// The trail is cleared at each reset and grows back this soon after, to its full length.
constexpr float kTrailRestoreDelay = 0.1f;
constexpr float kTrailSeconds = 1.0f;
constexpr float kKickerCrossFade = 0.1f;
constexpr float kNetSlowDown = 3.0f;

bool stopsTheShot(const engine::GameObject& other) {
  return other.compareTag(kTagPlayer) || other.compareTag(kTagObstacle) || other.compareTag(kTagNet) ||
         other.compareTag(kTagWall);
}

}  // namespace

// reset schedules enableEffect by this name, so the text here and there must stay the same.
void Shoot::reflect(engine::TypeBuilder<Shoot>& t) {
  t.base<engine::Behaviour>()
      .operation("enableTouch", &Shoot::enableTouch)
      .operation("disableTouch", &Shoot::disableTouch)
      .operation("enableEffect", &Shoot::enableEffect);
}

void Shoot::onCreate() {
  share = this;
  _cachedTrans = &transform();
  _ballParent = transform().parent();
  if (!_ball) _ball = getComponent<engine::Rigidbody>();
  _isShooting = true;
  _distanceMaxZ = 30.0f;
  _distanceMinX = -15.0f;
  _distanceMaxX = 15.0f;
}

// The control limit is announced before the first reset raises the turn's events, and the camera
// and keeper are reset only once the ball has its spot.
void Shoot::onStart() {
  _enableTouch = false;
  if (!_mainCam) _mainCam = engine::Camera::main();
  calculateFactors();
  EventChangeBallLimit.raise(_ballControlLimit);
  reset();
  resetCamera();
  if (GoalKeeper* keeper = GoalKeeper::share.get()) keeper->reset();
  finishToken_ = GoalDetermine::EventFinishShoot.subscribe(
      *this, [this](bool isGoal, Area area) { goalEvent(isGoal, area); });
}

// The shared reference is cleared only if it still points here, so a newer instance that has taken
// it over keeps it.
void Shoot::onDestroy() {
  GoalDetermine::EventFinishShoot.unsubscribe(finishToken_);
  if (share.get() == this) share.reset();
}

// Dividing by the screen size makes a drag count by its share of the screen, not by its pixels: on
// a screen 1080 high, 108 pixels up adds 1.632 to the upward speed.
void Shoot::calculateFactors() {
  screenHeight = static_cast<float>(engine::Screen::height());
  screenWidth = static_cast<float>(engine::Screen::width());
  factorUp = kFactorUpConstant / screenHeight;
  factorDown = kFactorDownConstant / screenHeight;
  factorLeftRight = kFactorLeftRightConstant / screenWidth;
}

void Shoot::onLateFrame() {
  // Only the height is compared: a rotation swaps both, and a change of width alone keeps the factors.
  if (screenHeight != static_cast<float>(engine::Screen::height())) {
    calculateFactors();
    resetCamera();
  }
}

void Shoot::resetCamera() {
  if (CameraManager* camera = CameraManager::share.get()) camera->reset();
}

// The pointer comes first, so a shot that starts in this frame gets its forward speed in the same
// frame.
void Shoot::onFrame() {
  if (_isShooting && _enableTouch && !_isInTutorial) samplePointer();
  if (_isShooting && _isShoot) holdForwardSpeed();
}

void Shoot::samplePointer() {
  const engine::PrimaryPointer pointer = engine::PrimaryPointer::read(engine::Input::current());
  const Vector3 position(pointer.position.x, pointer.position.y, 0.0f);
  if (pointer.pressed) {
    // A press on one of the screen's controls (the level slider, a button) works that control: dragging
    // it never kicks the ball.
    _pressOnControl = onAScreenControl(gameObject().world(), pointer.position);
    if (!_pressOnControl) mouseBegin(position);
  } else if (_pressOnControl) {
    // The flag holds until release, so a drag that slides off the control is still ignored.
    if (pointer.released) _pressOnControl = false;
  } else if (pointer.held) {
    mouseMove(position);
  } else if (pointer.released) {
    mouseEnd();
  }
}

bool Shoot::onAScreenControl(engine::World& world, engine::Vector2 point) {
  engine::UiSystem* ui = engine::UiSystem::current();
  if (!ui) return false;
  // The last layout may be of a scene since unloaded.
  ui->layoutIfStale(world);
  return ui->pointerTargetAt(point) != nullptr;
}

// All three points start at the press, so lifting the finger and pressing elsewhere in mid-flight
// does not steer the ball by the jump between the two places.
void Shoot::mouseBegin(Vector3 pos) {
  mouseENd = false;
  beginPos = pos;
  _prePos = pos;
  _curPos = pos;
}

void Shoot::mouseEnd() {
  mouseENd = true;
  engine::log::info("getting mouse pos");
}

// Before the shot a move is only tested against the press point; after it, each move steers by the
// step since the last one. The move that fires the shot does not steer.
void Shoot::mouseMove(Vector3 pos) {
  if (pos == _curPos) return;
  _prePos = _curPos;
  _curPos = pos;
  if (!_isShoot) {
    if (passesShotTest(pos - beginPos)) {
      _isShoot = true;
      startKicker();
      announceShot("player");
    }
    return;
  }
  if (!_canControlBall) return;
  // The ball starts at negative z and flies toward 0. With a limit of 5, steering ends for this
  // turn once z reaches -5.
  if (ballPosition().z >= -_ballControlLimit) {
    _canControlBall = false;
    return;
  }
  steer(_curPos - _prePos);
}

// The drag must go upward on the whole and be long enough, and the ray under the pointer must hit
// something other than the ball. Length is measured from the press point, so a slow drag adds up
// over many moves.
bool Shoot::passesShotTest(Vector3 delta) {
  if (delta.y <= 0.0f || delta.magnitude() < kShotDragPixels) return false;
  engine::Camera* camera = _mainCam.get();
  if (!camera) return false;
  const engine::Ray ray = camera->screenPointToRay(_curPos);
  const auto hit = engine::PhysicsWorld::current().raycast(ray.origin, ray.direction, kShotRayLength,
                                                           engine::PhysicsWorld::kAllLayers, true);
  if (!hit) return false;
  _hit = *hit;
  engine::Collider* collider = hit->collider.get();
  // A drag that starts on the ball shoots only once the pointer has left it.
  return collider && !collider->gameObject().compareTag(kTagBall);
}

// Works in the shot frame, where x is across the line to the goal, so a sideways drag bends the
// ball the same way from any spot. Up and down have separate factors: on a screen 1080 high, 54
// pixels up adds 0.816 and 54 down takes off 0.288. The sideways drag also adds spin about the
// vertical axis, without the extra multiplier.
void Shoot::steer(Vector3 drag) {
  engine::Rigidbody* ball = _ball.get();
  if (!ball) return;
  Vector3 v = toShotFrame(ball->velocity());
  v.x += drag.x * factorLeftRight * factorLeftRightMultiply;
  v.y += drag.y > 0.0f ? drag.y * factorUp : drag.y * factorDown;
  ball->setVelocity(toWorld(v));
  Vector3 spin = ball->angularVelocity();
  spin.y += drag.x * factorLeftRight;
  ball->setAngularVelocity(spin);
}

// The kicker leaves its parent with its world position kept, so later moves of that parent do not
// carry it along. A scene without this figure still gets its shot, as the caller goes on to
// announce it.
void Shoot::startKicker() {
  engine::GameObject* kicker = engine::World::current().find(kKickerName);
  if (!kicker) return;
  kicker->transform().setParent(nullptr, true);
  if (auto* clips = kicker->getComponentInChildren<engine::ClipPlayer>())
    clips->crossFade(kKickClip, kKickerCrossFade);
}

void Shoot::announceShot(const char* by) {
  const Wall* wall = Wall::share.get();
  engine::trace::event("kick", {{"count", SimpleMatchLogic::_count},
                                {"by", by},
                                {"x", _ballPostitionX},
                                {"z", _ballPostitionZ},
                                {"wall", wall && wall->IsWall()}});
  EventShoot.raise();
}

// Overwrites only the speed toward the goal, so steering, gravity and drag change the flight
// sideways and in height while the pace stays that of the turn. It ends when _isShooting goes
// false, which lets the ball slow down after a contact.
void Shoot::holdForwardSpeed() {
  engine::Rigidbody* ball = _ball.get();
  if (!ball) return;
  Vector3 v = toShotFrame(ball->velocity());
  v.z = _zVelocity;
  ball->setVelocity(toWorld(v));
}

void Shoot::onFixedStep() {
  engine::Rigidbody* ball = _ball.get();
  if (!ball) return;
  ballVelocity = ball->velocity();
  if (engine::Transform* shadow = _ballShadow.get()) {
    const Vector3 p = ballPosition();
    shadow->setPosition(Vector3(p.x, kShadowHeight, p.z));
  }
}

// The shot's state and the net's slowdown (24 becomes 8) are settled before the event, so
// listeners see the ball as it is after the hit. The event goes out for other contacts too, such
// as the ground.
void Shoot::onContactEnter(const engine::Contact& contact) {
  if (const engine::GameObject* other = contact.gameObject.get()) {
    if (stopsTheShot(*other)) _isShooting = false;
    if (other->compareTag(kTagNet)) {
      if (engine::Rigidbody* ball = _ball.get()) ball->setVelocity(ball->velocity() / kNetSlowDown);
    }
  }
  EventOnContactEnter.raise(contact);
}

void Shoot::goalEvent(bool, Area) {
  _isShooting = false;
  _canControlBall = false;
}

// The ranges are positive distances from the goal, while the ball lies on the negative z side: a
// draw of 20 gives z = -20.
void Shoot::reset() {
  engine::Random& random = engine::Random::global();
  const float x = random.range(_distanceMinX, _distanceMaxX);
  const float z = random.range(_distanceMinZ, _distanceMaxZ);
  reset(-x, -z);
}

void Shoot::reset(float x, float z) {
  if (engine::TrailRenderer* trail = _effect.get()) {
    trail->setTime(0.0f);
    invoke("enableEffect", kTrailRestoreDelay);
  }
  _ballPostitionX = x;
  EventChangeBallX.raise(x);
  _ballPostitionZ = z;
  EventChangeBallZ.raise(z);

  _isShoot = false;
  _canControlBall = true;
  _isShooting = true;
  // Every turn waits for its own kick: a flag left from the last one would fly the camera at once and let
  // the kicker pull the time scale while this kick waits.
  My_ballkick::kick = false;
  My_ballkick::factor = My_ballkick::kStartFactor;

  engine::Rigidbody* ball = _ball.get();
  if (ball) {
    ball->setVelocity(Vector3::zero());
    ball->setAngularVelocity(Vector3::zero());
    ball->transform().setLocalRotation(engine::Quaternion::identity());
  }

  if (engine::Transform* frame = _ballParent.get()) {
    const Vector3 toGoal = Vector3(-x, 0.0f, -z).normalized();
    // Yaw is measured from +z. From (0, -20) the angle is 90 degrees and the yaw 0; from (10, -10)
    // the angle is 135 and the yaw -45, toward the goal.
    const float yaw = 90.0f - std::atan2(toGoal.z, toGoal.x) * engine::mathf::kRad2Deg;
    frame->setLocalRotation(engine::Quaternion::euler(0.0f, yaw, 0.0f));
  }

  const Vector3 spot(x, kBallHeight, z);
  if (ball) {
    // Both the transform and the body are set, so ballPosition, which reads the transform, gives
    // the new spot at once.
    ball->transform().setPosition(spot);
    ball->setPosition(spot);
  }

  if (engine::Transform* marker = _ballTarget.get()) {
    const Vector3 p = marker->position();
    marker->setPosition(Vector3(0.0f, p.y, p.z));
  }

  // Needs the frame already turned above: along its z axis the spot's distance is the straight
  // line to the goal, about 14.1 from (10, -10). The speed follows that distance: with a minimum
  // of 16 and a maximum of 30, a distance of 23 gives t = 0.5, halfway between the two speeds.
  const float distance = std::fabs(toShotFrame(spot).z);
  const float t = (distance - _distanceMinZ) / (_distanceMaxZ - _distanceMinZ);
  _zVelocity = engine::mathf::lerp(_speedMin, _speedMax, t);
  EventChangeSpeedZ.raise(_zVelocity);
  // Raised last, so listeners such as My_ballkick, which moves the drawn ball to the physics ball,
  // find the new turn fully set up.
  EventDidPrepareNewTurn.raise();
}

void Shoot::enableEffect() {
  if (engine::TrailRenderer* trail = _effect.get()) trail->setTime(kTrailSeconds);
}

// Converts directions only, so the frame's position plays no part; without a frame the world axes
// serve as the shot's axes.
Vector3 Shoot::toShotFrame(Vector3 world) const {
  engine::Transform* frame = _ballParent.get();
  return frame ? frame->inverseTransformDirection(world) : world;
}

Vector3 Shoot::toWorld(Vector3 shotFrame) const {
  engine::Transform* frame = _ballParent.get();
  return frame ? frame->transformDirection(shotFrame) : shotFrame;
}

Vector3 Shoot::ballPosition() const {
  engine::Rigidbody* ball = _ball.get();
  return ball ? ball->transform().position() : transform().position();
}

}  // namespace penalty
