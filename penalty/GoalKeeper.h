#pragma once

#include <memory>
#include <string_view>

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"
#include "penalty/Area.h"
#include "penalty/Country.h"

namespace engine {
class Animator;
class GameObject;
class Material;
class Transform;
struct Contact;
}  // namespace engine

namespace penalty {

// The penalty keeper, on the keeper figure: stands on the bisector of the shooting angle, reads the aim
// marker every physics step of a shot, starts at most one dive per shot (late dives start further into
// their animation, so the hands arrive with the ball) and reaches for the ball with both hands.
class GoalKeeper final : public engine::Behaviour {
 public:
  static constexpr std::string_view kIdle = "idle";
  static constexpr std::string_view kMoveLeft = "move left";
  static constexpr std::string_view kMoveRight = "move right";
  static constexpr std::string_view kSave = "save";
  static constexpr std::string_view kSaveCenter = "save center";
  // Within this far of the marker in x the keeper reads it as straight ahead.
  static constexpr float kAhead = 0.05f;
  // A marker nearer than this share of the full reach is saved in the middle.
  static constexpr float kCentreSave = 0.1f;
  // Above this height the hands no longer reach for the marker.
  static constexpr float kReachBelow = 2.5f;
  // The normalised time the keeper figure's own save starts from when the alert volume trips.
  static constexpr float kAlertSaveStart = 0.01352692f;
  static constexpr const char* kAlertCubeName = "alertCube";

  static void reflect(engine::TypeBuilder<GoalKeeper>& t);

  static inline engine::Ref<GoalKeeper> share;
  static inline engine::Event<> EventBallHitGK;

  GoalKeeper() = default;
  GoalKeeper(const GoalKeeper&) = default;

  engine::Ref<engine::Transform> _ball;
  engine::Ref<engine::Transform> _ballTarget;
  engine::Ref<engine::Animator> _animator;
  engine::Ref<engine::Animator> _animatorSave;
  engine::Ref<engine::Transform> _cachedTrans;
  float _weight = 1.0f;
  engine::AnimationCurve engineFreeHitWeight;
  engine::AnimationCurve distanceWeight;
  bool isEvaluateTarget = true;
  bool updateParams = true;
  bool _updateDirection = false;
  float _direction = 1.0f;
  float _distance = 0.0f;
  float _height = 0.0f;
  float _maxDistance = 2.4f;
  float _minHeight = 0.3f;
  float _maxHeight = 1.8f;
  float _predictFactor = 2.0f;
  float _delayFactor = 1.0f;
  float _goalKeeperZ = -0.5f;
  float _jumpDuration = 1.0f;
  float _speedBall = 0.0f;
  float _timeLeftForBallToReachEndPoint = 0.0f;
  float _startTime = 0.0f;
  bool _isJumped = true;
  bool _isShootEnd = true;
  bool isShot = false;
  int _isTouchedTheBall = 1;
  float hitWeight = 0.0f;
  bool updateFrame = false;
  // The sideways dive is played only while this object is active.
  engine::Ref<engine::GameObject> backCam;
  engine::Ref<engine::GameObject> playerkeeper;
  std::shared_ptr<engine::Material> _matGK;

  // Idle at the standing point, no dive until the next shot.
  void reset();
  // Hands the aim marker to the practice keeper's slide on this figure, when it has one.
  void CalculateJump();
  void onAnimEnd_Idle() { reset(); }
  void UpdateIK();
  // Dresses the keeper in the country's kit: the texture "Uniform/UniformFootball_" + its name.
  void setUniform(Country country);

  // Where the keeper stands for a ball at `ball` between posts at `left` and `right`: on the
  // bisector of the shooting angle, on the line z = `lineZ`.
  static engine::Vector3 standingPoint(engine::Vector3 ball, engine::Vector3 left, engine::Vector3 right,
                                       float lineZ);

  void onCreate() override;
  void onStart() override;
  void onFrame() override;
  void onFixedStep() override;
  void onLateFrame() override;
  void onAnimatorIK(int layer) override;
  void onContactEnter(const engine::Contact& contact) override;
  void onTriggerEnter(engine::Collider& other) override;
  void onDestroy() override;

 private:
  void lookUpSceneObjects();
  void placeGK();
  void evaluateTarget();
  void sendParams();
  void checkDive();
  void dive();
  void keepStateBooks();
  bool inSave() const;

  engine::SubscriptionToken shootToken_ = 0;
  engine::SubscriptionToken finishToken_ = 0;
};

}  // namespace penalty
