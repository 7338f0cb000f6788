#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace football {

// An alternative match camera rig: side-on, at a fixed height, easing towards a point level with its
// target and 18 units to its side, in fixed steps.
class my_camera_follow final : public engine::Behaviour {
 public:
  // How far to the side of the target the camera stands.
  static constexpr float kSideOffset = 18.0f;
  // The yaw of the side-on view.
  static constexpr float kYaw = 90.0f;

  // The camera's height and its pitch in degrees, shared by every rig; set before the first frame.
  inline static float YCamera = 0.0f;
  inline static float xCamera = 0.0f;

  my_camera_follow() = default;
  my_camera_follow(const my_camera_follow&) = default;

  engine::Ref<engine::Transform> target;
  // The fraction of the way covered each fixed step.
  float rate = 0.1f;

  void onStart() override;
  void onFixedStep() override;

 private:
  engine::Vector3 oldPos;
};

}  // namespace football
