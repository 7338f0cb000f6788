#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace football {

class CoreGame;
class GoalKeeperr;

// The trigger along a goal line: a ball that crosses it during open play stops play for a corner or a
// goal kick and records this end's corner spots, corner area, goal-kick spot and keeper. The one behind
// the visiting team's goal carries the tag "Corner_Oponent".
class Corner_Script final : public engine::Behaviour {
 public:
  // How long play stands still before the corner or goal kick is set up.
  static constexpr float kDelayBeforeRestart = 2.0f;

  engine::Ref<engine::Transform> upPosition;
  engine::Ref<engine::Transform> downPosition;
  engine::Ref<engine::GameObject> area;
  engine::Ref<engine::Transform> punto_saque_puerta;
  engine::Ref<GoalKeeperr> goalKeeper;
  engine::Ref<engine::GameObject> sphere;

  void onStart() override;
  void onTriggerEnter(engine::Collider& other) override;
  void onTriggerStay(engine::Collider& other) override;

  // What the goal line does when this object enters it; the trigger callback passes the collider's object.
  void entered(engine::GameObject& other);

 private:
  engine::Ref<CoreGame> coreGame_;
};

}  // namespace football
