#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "penalty/Area.h"

namespace engine {
class Animator;
}  // namespace engine

namespace penalty {

class GoalKeeper;

// The keeper's sideways movement: the slide that carries a dive beyond its own reach, the shuffle
// toward the ball before it, the drift after it, and the hand-over between the computer's and the
// player's control.
class GoalKeeperHorizontalFly final : public engine::Behaviour {
 public:
  // The "move" values of a step to the keeper's left (+x, as he faces the kicker) and right.
  static constexpr int kMoveLeft = -2;
  static constexpr int kMoveRight = 2;

  static inline engine::Ref<GoalKeeperHorizontalFly> share;
  static inline engine::Event<float> EventChangeFlyDistance;
  static inline engine::Event<bool> EventChangeIsAIControl;

  GoalKeeperHorizontalFly() = default;
  GoalKeeperHorizontalFly(const GoalKeeperHorizontalFly&) = default;

  float _deltaDistance = 1.0f;
  bool _isShoot = false;
  // Sideways progress of the slide over the dive's normalised time.
  engine::AnimationCurve _curve;
  float deltaX = 0.0f;
  float beginX = 0.0f;
  float endX = 0.0f;
  float _postSaveMoveSpeed = 1.0f;
  float _postSaveMoveDuration = 1.0f;
  float _sign = 1.0f;
  bool previousIsSaving = false;
  bool isSaving = false;
  bool justFinishSaving = false;
  float normalizedTime = 0.0f;
  float valX = 0.0f;

  bool IsAIControl() const { return _isAIControl; }
  void setIsAIControl(bool value);
  void setFlyDistance(float distance);
  void MoveGKToLeft() { setMove(kMoveLeft); }
  void MoveGKToRight() { setMove(kMoveRight); }
  void reset();

  void onCreate() override { share = this; }
  void onStart() override;
  void onFrame() override;
  void onDestroy() override;

 private:
  void calculateFlyingDistance();
  void setMove(int move);
  void drift(float dt);
  engine::Routine takeControlAtEndOfFrame();
  GoalKeeper* keeper() const;

  bool _isAIControl = false;
  // Re-aims during the first half of a dive; off for every level.
  bool _superGoalKeeper = false;
  float driftTime_ = 0.0f;
  engine::Ref<engine::Animator> animator_;
  engine::SubscriptionToken shootToken_ = 0;
  engine::SubscriptionToken finishToken_ = 0;
};

}  // namespace penalty
