#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "penalty/Area.h"

namespace engine {
class Camera;
class Rigidbody;
class Transform;
class TrailRenderer;
class World;
struct Contact;
}  // namespace engine

namespace penalty {

// The swipe shot, on the ball: places the ball for each turn, turns an upward drag into a shot, holds
// the ball's speed toward the goal and lets the player bend and lift it by dragging on until it nears
// the goal. The goal line is the plane z = 0 with the goal centred on x = 0; the ball comes from -z.
// Shot velocities are expressed in the shot frame: the ball's parent, at the world origin, its forward
// axis turned from the spot toward the goal centre at each reset.
class Shoot : public engine::Behaviour {
 public:
  // An upward drag becomes a shot once it is this long, in pixels, whatever the screen.
  static constexpr float kShotDragPixels = 11.0f;
  // How far the shot test's ray reaches.
  static constexpr float kShotRayLength = 100.0f;
  static constexpr float kBallHeight = 0.16f;
  static constexpr float kShadowHeight = 0.015f;
  static constexpr const char* kKickerName = "3D_shot";
  static constexpr const char* kKickClip = "3D_shot";

  static void reflect(engine::TypeBuilder<Shoot>& t);

  static inline engine::Ref<Shoot> share;
  static inline engine::Event<> EventShoot;
  static inline engine::Event<float> EventChangeSpeedZ;
  static inline engine::Event<float> EventChangeBallZ;
  static inline engine::Event<float> EventChangeBallX;
  static inline engine::Event<float> EventChangeBallLimit;
  static inline engine::Event<const engine::Contact&> EventOnContactEnter;
  static inline engine::Event<> EventDidPrepareNewTurn;

  Shoot() = default;
  Shoot(const Shoot&) = default;

  engine::Ref<engine::Rigidbody> _ball;
  engine::Ref<engine::Transform> _ballParent;
  engine::Ref<engine::Transform> _cachedTrans;
  // The camera the shot test casts from; the main camera when the scene names none.
  engine::Ref<engine::Camera> _mainCam;
  engine::Ref<engine::Transform> _ballTarget;
  engine::Ref<engine::Transform> _ballShadow;
  engine::Ref<engine::TrailRenderer> _effect;
  // Steering ends once the ball's z reaches -_ballControlLimit: the player can bend the ball until it
  // is 9 units from the goal line, which leaves the keeper the last stretch to read it.
  float _ballControlLimit = 9.0f;
  float _zVelocity = 24.0f;
  float _speedMin = 18.0f;
  float _speedMax = 30.0f;
  float _distanceMinZ = 16.5f;
  float _distanceMaxZ = 35.0f;
  float _distanceMinX = -25.0f;
  float _distanceMaxX = 25.0f;
  float factorUp = 0.0f;
  float factorDown = 0.0f;
  float factorLeftRight = 0.0f;
  float factorLeftRightMultiply = 0.8f;
  float screenWidth = 0.0f;
  float screenHeight = 0.0f;
  engine::Vector3 beginPos;
  engine::Vector3 _prePos;
  engine::Vector3 _curPos;
  bool mouseENd = false;
  engine::RaycastHit _hit;
  bool _isShooting = false;
  bool _isShoot = false;
  bool _canControlBall = false;
  bool _isInTutorial = false;
  engine::Vector3 ballVelocity;

  float BallPositionX() const { return _ballPostitionX; }
  void setBallPositionX(float x) { _ballPostitionX = x; }
  float BallPositionZ() const { return _ballPostitionZ; }
  void setBallPositionZ(float z) { _ballPostitionZ = z; }
  bool touchEnabled() const { return _enableTouch; }

  // Starts a turn at a random spot.
  virtual void reset();
  // Starts a turn with the ball at (x, 0.16, z).
  virtual void reset(float x, float z);
  // The end of a shot: no more forward push nor steering this turn.
  virtual void goalEvent(bool isGoal, Area area);

  void enableTouch() { _enableTouch = true; }
  void disableTouch() { _enableTouch = false; }
  // True when a pointer pressed at this screen point would work one of the screen's controls.
  static bool onAScreenControl(engine::World& world, engine::Vector2 point);
  void mouseBegin(engine::Vector3 pos);
  void mouseMove(engine::Vector3 pos);
  void mouseEnd();
  void calculateFactors();
  void enableEffect();

  void onCreate() override;
  void onStart() override;
  void onFrame() override;
  void onFixedStep() override;
  void onLateFrame() override;
  void onContactEnter(const engine::Contact& contact) override;
  void onDestroy() override;

 protected:
  // Raises EventShoot, telling the trace who kicked from where.
  void announceShot(const char* by);
  engine::Vector3 toShotFrame(engine::Vector3 world) const;
  engine::Vector3 toWorld(engine::Vector3 shotFrame) const;
  engine::Vector3 ballPosition() const;

 private:
  void samplePointer();
  void holdForwardSpeed();
  bool passesShotTest(engine::Vector3 delta);
  void steer(engine::Vector3 drag);
  void startKicker();
  // The camera director puts the camera behind the ball again.
  void resetCamera();

  bool _enableTouch = false;
  // The pointer went down on a screen control and belongs to it until it is lifted.
  bool _pressOnControl = false;
  float _ballPostitionX = 0.0f;
  float _ballPostitionZ = -22.0f;
  engine::SubscriptionToken finishToken_ = 0;
};

}  // namespace penalty
