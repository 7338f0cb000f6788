#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace football {

// An arrow that keeps pointing at its target.
class Goal_point_Arrow final : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> target;

  void onFrame() override;
};

}  // namespace football
