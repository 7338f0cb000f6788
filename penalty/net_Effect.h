#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace penalty {

// On the net's trigger volume: shows `myCapsule` for a second when the ball comes in.
class net_Effect final : public engine::Behaviour {
 public:
  static constexpr float kShowSeconds = 1.0f;

  net_Effect() = default;
  net_Effect(const net_Effect&) = default;

  engine::Ref<engine::GameObject> myCapsule;

  void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace penalty
