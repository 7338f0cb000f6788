#pragma once

#include "engine/core/Behaviour.h"

namespace shell {

// The stadium choice: goes on to the scene after it.
class stiumscript final : public engine::Behaviour {
 public:
  void LoadScene();
};

}  // namespace shell
