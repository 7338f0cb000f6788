/*
 * Lets an operation call by name enable or disable a behaviour on the same object. Both operations
 * pass their type name to setBehaviourEnabled, which searches the object's components.
 */
#include "lib/sprites/AnimatedSpriteMessageComponent.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace lib {

void AnimatedSpriteMessageComponent::DisableBehaviour(std::string typeName) {
  setBehaviourEnabled(typeName, false);
}

void AnimatedSpriteMessageComponent::EnableBehaviour(std::string typeName) {
  setBehaviourEnabled(typeName, true);
}

void AnimatedSpriteMessageComponent::setBehaviourEnabled(const std::string& typeName, bool enabled) {
  for (const auto& component : gameObject().components()) {
    // The name must equal the component's own type name, so naming a base type does not find a
    // derived one. Destroyed components are passed over so that a live one further on can match.
    if (component->isDestroyed() || component->typeInfo().name() != typeName) continue;
    if (auto* behaviour = dynamic_cast<engine::Behaviour*>(component.get())) {
      behaviour->setEnabled(enabled);
    } else {
      engine::log::error(fmt::format("Type '{}' can't be {}", typeName, enabled ? "enabled" : "disabled"));
    }
    // The search ends at the first match, switched or not; a second component of the same type
    // stays as it is.
    return;
  }
}

void AnimatedSpriteMessageComponent::reflect(engine::TypeBuilder<AnimatedSpriteMessageComponent>& type) {
  type.operation("DisableBehaviour", &AnimatedSpriteMessageComponent::DisableBehaviour)
      .operation("EnableBehaviour", &AnimatedSpriteMessageComponent::EnableBehaviour);
}

}  // namespace lib
