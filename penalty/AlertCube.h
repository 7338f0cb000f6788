#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace penalty {

// On the two trigger boxes in front of the practice keeper: the ball entering "alertCube" starts his
// jump a moment later; entering "normalcube" (near him, the ball already past reach of a slide) stops
// his slide.
class AlertCube final : public engine::Behaviour {
 public:
  static constexpr const char* kAlertName = "alertCube";
  static constexpr const char* kNormalName = "normalcube";
  static constexpr float kJumpDelay = 0.2f;

  AlertCube() = default;
  AlertCube(const AlertCube&) = default;

  engine::Ref<engine::GameObject> playerkeeper;

  void Dojump();

  void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace penalty
