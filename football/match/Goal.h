#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioClip;
}  // namespace engine

namespace football {

class Ball;
class CoreGame;
class GoalKeeperr;

// The trigger inside a goal mouth: a ball that enters it is a goal against this goal's keeper's team,
// unless the celebration of a goal is already running.
class Goal final : public engine::Behaviour {
 public:
  // A ball moving into the goal faster than this (along the goal's local -z) is let go by its owner.
  static constexpr float kIntoGoalSpeed = -0.5f;

  engine::Ref<GoalKeeperr> goalKeeper;
  std::vector<std::shared_ptr<engine::AudioClip>> goalSounds;
  engine::Ref<CoreGame> ingame;
  engine::Ref<football::Ball> Ball;

  void onStart() override;
  void onTriggerEnter(engine::Collider& other) override;

  // What the goal does when this object enters it; the trigger callback passes the collider's object.
  void entered(engine::GameObject& other);

 private:
  void playGoalSound();
};

}  // namespace football
