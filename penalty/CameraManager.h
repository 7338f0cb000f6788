#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Tween.h"

namespace engine {
class Camera;
class GameObject;
class Transform;
}  // namespace engine

namespace penalty {

// The shoot-out's camera director: puts the main camera behind the ball for each kick, sets the field of
// view for a tall or a wide screen, and flies the camera up toward the goal while a kick is in the air.
class CameraManager final : public engine::Behaviour {
 public:
  static constexpr const char* kObjectName = "CameraManager";
  static constexpr float kFlightSeconds = 3.0f;
  // The main camera's downward tilt behind the ball, in degrees.
  static constexpr float kTilt = 6.0f;

  static void reflect(engine::TypeBuilder<CameraManager>& t);

  static inline engine::Ref<CameraManager> share;
  static inline engine::Event<> EventReset;
  static inline engine::Event<> EventBeginIntroMovement;
  static inline engine::Event<> EventEndIntroMovement;

  CameraManager() = default;
  CameraManager(const CameraManager&) = default;

  engine::Ref<engine::GameObject> _cameraMain;
  engine::Ref<engine::Camera> _cameraMainComponent;
  engine::Ref<engine::GameObject> _cameraBack;
  // The cameras whose field of view follows the screen's shape.
  std::vector<engine::Ref<engine::Camera>> _camerasMain;
  int _FOVportrait = 40;
  int _FOVlandscape = 30;
  bool isPortrait = true;
  // Signed distance from the ball along its line to the goal centre (negative: behind it), and height.
  float cameraMainDistanceToBall = -5.0f;
  float cameraMainY = 1.7f;
  // The kick flight ends at testXZ times the visible ball's x and z, testY high.
  float testXZ = 0.8f;
  float testY = 5.0f;
  engine::Ref<engine::Transform> Visibleball;
  bool _isCameraMoving = false;
  engine::Tween _tweenCamera;

  // Stops a flight and puts the main camera behind the ball.
  void reset();
  // Starts the kick flight; only the first call after a reset does anything.
  void MoveCameraWhenShoot();
  void updateCameraFOV();
  void turnOn();

  // Where the main camera stands and how it is turned for a ball at `ball`.
  engine::Vector3 placeFor(engine::Vector3 ball) const;
  static engine::Vector3 anglesFor(engine::Vector3 ball);

  void onCreate() override;
  void onStart() override;
  void onDestroy() override;

 private:
  void placeMainCamera();
};

}  // namespace penalty
