/*
 * Works out the texture offset from the game time itself instead of adding to it each frame, so
 * objects with equal speeds write the same value to a material they share.
 */
#include "lib/uvanim/UVScroll.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/RenderComponent.h"

namespace lib {

namespace {

std::shared_ptr<engine::Material> sharedMaterialOf(const engine::Component& component) {
  auto* renderer = component.getComponent<engine::RenderComponent>();
  return renderer ? renderer->sharedMaterial() : nullptr;
}

// Rounding down keeps the result from going negative: -0.25 gives 0.75. The subtraction is done in
// double so that long running times keep their precision.
float fraction(double value) {
  return float(value - std::floor(value));
}

}  // namespace

void UVScroll::onStart() {
  if (auto material = sharedMaterialOf(*this)) material->setMainTextureOffset({0.0f, 0.0f});
}

void UVScroll::onFrame() {
  auto material = sharedMaterialOf(*this);
  if (!material) return;
  const double time = gameObject().world().time().time();
  material->setMainTextureOffset({fraction(time * scrollSpeedX), fraction(time * scrollSpeedY)});
}

}  // namespace lib
