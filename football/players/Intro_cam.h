#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace football {

// The presentation camera before a match: orbits its reference object about the vertical axis.
class Intro_cam final : public engine::Behaviour {
 public:
  Intro_cam() = default;
  Intro_cam(const Intro_cam&) = default;

  engine::Ref<engine::Transform> REferenceObj;
  // Degrees per second of game time.
  float Angle = 10.0f;

  void onFixedStep() override;
};

}  // namespace football
