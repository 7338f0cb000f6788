#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}  // namespace engine

namespace penalty {

// A hidden second keeper that plays the keeper's animations under the level's timing controller: the
// length of its current state is the keeper's dive window. Its two points mark how far its dives
// reach to either side, which the sideways slide of a dive adds to.
class GoalKeeperClone final : public engine::Behaviour {
 public:
  static inline engine::Ref<GoalKeeperClone> share;

  GoalKeeperClone() = default;
  GoalKeeperClone(const GoalKeeperClone&) = default;

  engine::Ref<engine::Transform> _pointLeft;
  engine::Ref<engine::Transform> _pointRight;
  float nearDistanceLeft = 0.0f;
  float nearDistanceRight = 0.0f;

  void onCreate() override { share = this; }
  void onFixedStep() override;
  void onDestroy() override;
};

}  // namespace penalty
