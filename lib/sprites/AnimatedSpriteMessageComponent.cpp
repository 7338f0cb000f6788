#include "lib/sprites/AnimatedSpriteMessageComponent.h"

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
    if (component->isDestroyed() || component->typeInfo().name() != typeName) continue;
    if (auto* behaviour = dynamic_cast<engine::Behaviour*>(component.get())) {
      behaviour->setEnabled(enabled);
    } else {
      engine::log::error("Type '" + typeName + (enabled ? "' can't be enabled" : "' can't be disabled"));
    }
    return;
  }
}

void AnimatedSpriteMessageComponent::reflect(engine::TypeBuilder<AnimatedSpriteMessageComponent>& type) {
  type.operation("DisableBehaviour", &AnimatedSpriteMessageComponent::DisableBehaviour)
      .operation("EnableBehaviour", &AnimatedSpriteMessageComponent::EnableBehaviour);
}

}  // namespace lib
