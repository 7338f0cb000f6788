#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace penalty {

// On the practice keeper figure: slides him sideways toward the aim marker once a jump has been called,
// overshooting it a little so the gloves meet the ball. Removing the component stops the slide.
class MyKeeperJump final : public engine::Behaviour {
 public:
  // The keeper slides to this multiple of the marker's x.
  static constexpr float kOvershoot = 1.2f;

  MyKeeperJump() = default;
  MyKeeperJump(const MyKeeperJump&) = default;

  engine::Ref<engine::Transform> target;
  // The share of the gap closed each physics step.
  float rate = 0.1f;
  engine::Vector3 oldPos;
  // The last distance to the target.
  float t = 0.0f;

  // Asks the keeper figure's keeper to hand this figure's slide the marker.
  static void jump(engine::GameObject* keeper);
  // Takes the slide off the keeper figure, if it has one: he stays where he is.
  static void stop(engine::GameObject* keeper);

  void onFixedStep() override;
};

}  // namespace penalty
