/*
 * Registers enabled lights by id in the shared RenderRegistry and picks the one to use. main()
 * takes the first the registry resolves; unlike cameras, lights are not sorted.
 */
#include "engine/render/Light.h"

#include "engine/core/Transform.h"
#include "engine/render/internal/RenderRegistry.h"

namespace engine {

Light* Light::main() {
  RenderRegistry& registry = RenderRegistry::global();
  const std::vector<Light*> lights = registry.resolve<Light>(registry.lights);
  return lights.empty() ? nullptr : lights.front();
}

Vector3 Light::direction() const {
  return transform().forward();
}

void Light::onEnable() {
  RenderRegistry::global().add(RenderRegistry::global().lights, id());
}
void Light::onDisable() {
  RenderRegistry::global().remove(RenderRegistry::global().lights, id());
}

}  // namespace engine
