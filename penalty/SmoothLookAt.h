#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}  // namespace engine

namespace penalty {

// Turns its object toward `target` after every update, easing in by `damping` (a larger value turns
// faster; 0 turns at once). Without a target it leaves the rotation alone.
class SmoothLookAt final : public engine::Behaviour {
 public:
  SmoothLookAt() = default;
  SmoothLookAt(const SmoothLookAt&) = default;

  engine::Ref<engine::Transform> target;
  float damping = 6.0f;

  void onLateFrame() override;
};

}  // namespace penalty
