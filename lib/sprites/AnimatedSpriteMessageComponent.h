#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Reflection.h"

namespace lib {

// Receives animation messages that switch other behaviours of its object on and off by type name.
class AnimatedSpriteMessageComponent : public engine::Behaviour {
 public:
  // Disables (enables) the first behaviour of the named type on this object; a component that cannot be
  // switched is logged as an error, a type not present is ignored.
  void DisableBehaviour(std::string typeName);
  void EnableBehaviour(std::string typeName);

  static void reflect(engine::TypeBuilder<AnimatedSpriteMessageComponent>& type);

 private:
  void setBehaviourEnabled(const std::string& typeName, bool enabled);
};

}  // namespace lib
