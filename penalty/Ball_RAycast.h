#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace penalty {

// Probes ahead toward the goal from its object each frame: the ball about to meet the practice keeper's
// own model stops his slide, and the height marker the probe meets in front of the goal picks his high,
// middle or low jump.
class Ball_RAycast final : public engine::Behaviour {
 public:
  static constexpr const char* kKeeperModel = "model_R_000_GK";
  static constexpr float kKeeperReach = 2.0f;
  static constexpr float kJumpDelay = 0.1f;

  Ball_RAycast() = default;
  Ball_RAycast(const Ball_RAycast&) = default;

  // How far the height probe reaches.
  float distance = 10.0f;
  engine::Ref<engine::GameObject> playerkeeper;

  void Dojump();

  void onFrame() override;
};

}  // namespace penalty
