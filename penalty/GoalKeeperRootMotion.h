#pragma once

#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "penalty/LevelGK.h"

namespace engine {
class Animator;
}  // namespace engine

namespace penalty {

// Moves the keeper sideways from the animator's "move" parameter, at the level's speed.
class GoalKeeperRootMotion final : public engine::Behaviour {
 public:
  static inline engine::Ref<GoalKeeperRootMotion> share;

  GoalKeeperRootMotion() = default;
  GoalKeeperRootMotion(const GoalKeeperRootMotion&) = default;

  std::optional<LevelGK> _levelGK;
  float baseSpeed = 0.4f;
  bool _shouldMove = true;

  void onCreate() override;
  void onAnimatorMove() override;
  void onDestroy() override;

 private:
  engine::SubscriptionToken levelToken_ = 0;
};

}  // namespace penalty
