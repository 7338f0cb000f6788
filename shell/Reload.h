#pragma once

#include "engine/core/Behaviour.h"

namespace shell {

// A button that starts the current scene afresh.
class Reload final : public engine::Behaviour {
 public:
  void ReloadScene();
};

}  // namespace shell
