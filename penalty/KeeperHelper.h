#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace penalty {

// Eases `ball` toward `target` each frame, and stops the keeper's slide when the ball enters its trigger.
class KeeperHelper final : public engine::Behaviour {
 public:
  KeeperHelper() = default;
  KeeperHelper(const KeeperHelper&) = default;

  engine::Ref<engine::GameObject> ball;
  engine::Ref<engine::Transform> target;
  // The share of the gap closed each frame.
  float rate = 0.1f;
  engine::Vector3 oldPos;
  engine::Ref<engine::GameObject> keeper;

  void onFrame() override;
  void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace penalty
