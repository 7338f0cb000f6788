#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace scenes::shootout {

// The free-practice tally: kicks taken, goals, and goals through the target hung in the goal.
class PracticeScore final : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> label;
  // The target's centre, facing the kicker; a ball crossing its plane within `targetRadius` hits it.
  engine::Ref<engine::Transform> target;
  float targetRadius = 0.5f;

  int kicks() const { return kicks_; }
  int goals() const { return goals_; }
  int targetHits() const { return targetHits_; }

  void onCreate() override;
  void onStart() override;
  void onFixedStep() override;
  void onDestroy() override;

 private:
  void show();
  // Notes whether the ball's path since the last look went through the target.
  void followBall();

  int kicks_ = 0;
  int goals_ = 0;
  int targetHits_ = 0;
  // This kick has not crossed the target's plane yet, and through it or not.
  bool watching_ = false;
  bool throughTarget_ = false;
  engine::Vector3 lastBall_;
  engine::SubscriptionToken shootToken_ = 0;
  engine::SubscriptionToken finishToken_ = 0;
};

}  // namespace scenes::shootout
