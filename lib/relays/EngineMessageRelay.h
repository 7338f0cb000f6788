#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace lib {

// Tells subscribers when it is disabled (its object deactivated or destroyed, or it switched off).
class EngineMessageRelay : public engine::Behaviour {
 public:
  // Named apart from the runtime's disable hook, which raises it.
  engine::Event<EngineMessageRelay&> onDisabled;

  void onDisable() override { onDisabled.raise(*this); }
};

}  // namespace lib
