#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"
#include "engine/core/Vector3.h"

namespace lib {

// Launches copies of an effect through the pool at its own object, when code or a menu item's message
// calls "Launch" by name. The effect template stays inactive in the scene; each copy is switched on as
// it is launched, so an effect that removes itself after its time starts counting then.
class EffectLauncher : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> effect;
  // Where copies appear, from the launcher's own position.
  engine::Vector3 offset;

  static void reflect(engine::TypeBuilder<EffectLauncher>& t) {
    t.base<engine::Behaviour>().operation("Launch", &EffectLauncher::Launch);
  }

  void Launch();
};

}  // namespace lib
