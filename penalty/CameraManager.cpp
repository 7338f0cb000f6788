/*
 * Places the main camera behind the ball for a kick and flies it toward the goal while the ball is
 * in the air. The ball's position comes from Shoot::share, and the camera's place and angles are
 * worked out from the line between the ball and the goal centre at the world origin. reset() and
 * MoveCameraWhenShoot() work as a pair over _isCameraMoving: the first clears the flag and the
 * second sets it, so a reset must come before a new flight.
 */
#include "penalty/CameraManager.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/tween/TweenSystem.h"
#include "penalty/Shoot.h"
#include "penalty/SmoothLookAt.h"

namespace penalty {

namespace {

using engine::Vector3;

// The director's own start is slowed a little; the rules and slow motion set normal speed again.
constexpr float kStartTimeScale = 0.5f;

// Heading in degrees from the +z axis, with the goal centre at the origin: a ball at (11, 0, -11)
// gives a direction of about (-0.71, 0, 0.71) and a yaw of -45.
float yawTowardGoal(Vector3 ball) {
  const Vector3 toGoal = Vector3(-ball.x, 0.0f, -ball.z).normalized();
  return std::atan2(toGoal.x, toGoal.z) * engine::mathf::kRad2Deg;
}

SmoothLookAt* lookAtOf(engine::GameObject* camera) {
  return camera ? camera->getComponent<SmoothLookAt>() : nullptr;
}

}  // namespace

void CameraManager::reflect(engine::TypeBuilder<CameraManager>& t) {
  t.base<engine::Behaviour>()
      .operation("reset", &CameraManager::reset)
      .operation("turnOn", &CameraManager::turnOn);
}

void CameraManager::onCreate() {
  share = this;
  if (engine::GameObject* camera = _cameraMain.get())
    _cameraMainComponent = camera->getComponent<engine::Camera>();
}

void CameraManager::onStart() {
  updateCameraFOV();
  gameObject().world().time().setTimeScale(kStartTimeScale);
}

void CameraManager::onDestroy() {
  _tweenCamera.kill();
  if (share.get() == this) share.reset();
}

void CameraManager::updateCameraFOV() {
  isPortrait = engine::Screen::height() > engine::Screen::width();
  const float fieldOfView = static_cast<float>(isPortrait ? _FOVportrait : _FOVlandscape);
  for (const auto& ref : _camerasMain) {
    engine::Camera* camera = ref.get();
    if (camera && !camera->orthographic()) camera->setFieldOfView(fieldOfView);
  }
}

// The negative distance steps back from the ball, away from the goal: with -5, a ball at (0, 0,
// -11) has yaw 0 and puts the camera at z = -16.
Vector3 CameraManager::placeFor(Vector3 ball) const {
  const float yaw = yawTowardGoal(ball) * engine::mathf::kDeg2Rad;
  return Vector3(ball.x + cameraMainDistanceToBall * std::sin(yaw), cameraMainY,
                 ball.z + cameraMainDistanceToBall * std::cos(yaw));
}

Vector3 CameraManager::anglesFor(Vector3 ball) {
  return Vector3(kTilt, yawTowardGoal(ball), 0.0f);
}

void CameraManager::reset() {
  // A flight left running would pull the camera off the place set below.
  _tweenCamera.kill();
  _isCameraMoving = false;
  placeMainCamera();
  EventReset.raise();
}

void CameraManager::placeMainCamera() {
  engine::GameObject* camera = _cameraMain.get();
  const Shoot* shoot = Shoot::share.get();
  if (!camera || !shoot || !shoot->_cachedTrans) return;
  // Behind the ball the camera holds still until the next flight.
  if (SmoothLookAt* look = lookAtOf(camera)) look->target.reset();
  const Vector3 ball = shoot->_cachedTrans->position();
  camera->transform().setPosition(placeFor(ball));
  camera->transform().setEulerAngles(anglesFor(ball));
}

void CameraManager::MoveCameraWhenShoot() {
  if (_isCameraMoving) return;
  _isCameraMoving = true;
  engine::GameObject* camera = _cameraMain.get();
  if (!camera) return;
  const Shoot* shoot = Shoot::share.get();
  if (SmoothLookAt* look = lookAtOf(camera))
    look->target = shoot ? shoot->_cachedTrans : engine::Ref<engine::Transform>();
  const engine::Transform* visible = Visibleball.get();
  if (!visible) return;
  const Vector3 v = visible->position();
  // The end point is fixed at the kick: a visible ball at z = -11 sends the camera to z = -8.8
  // with testXZ at 0.8.
  _tweenCamera = engine::TweenSystem::current().move(
      camera->transform(), Vector3(testXZ * v.x, testY, testXZ * v.z), kFlightSeconds);
}

void CameraManager::turnOn() {
  if (engine::GameObject* camera = _cameraMain.get()) camera->setActive(true);
}

}  // namespace penalty
