#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Reflection.h"
#include "engine/core/Vector3.h"

namespace shell {

// Spins a display ball of the shop while enabled.
class ObjectRotation final : public engine::Behaviour {
 public:
  static void reflect(engine::TypeBuilder<ObjectRotation>& t);

  // Degrees per axis turned every fixed physics step.
  engine::Vector3 v{0.0f, 0.0f, 2.0f};

  void onFixedStep() override;
};

}  // namespace shell
