#pragma once

#include "engine/core/Behaviour.h"

namespace football {

// The give of a goal net: a ball that flies into the goal is caught by the mesh and drops inside it
// instead of bouncing back out onto the pitch as it would off a wall. On the goal's volume.
class NetCatch final : public engine::Behaviour {
 public:
  // The share of its speed a ball keeps as it meets the net, and on every step it stays in it.
  float keptOnEntry = 0.35f;
  float keptEachStep = 0.8f;

  void onTriggerEnter(engine::Collider& other) override;
  void onTriggerStay(engine::Collider& other) override;

 private:
  void slow(engine::Collider& other, float kept);
};

}  // namespace football
