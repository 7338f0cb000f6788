/*
 * Changes a material's main texture offset and scale by adding to the values it reads back from
 * the material each frame. onStart records the values found there, and onDisable writes them back.
 */
#include "lib/uvanim/AnimatedUV.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/RenderComponent.h"
#include "lib/uvanim/StepTimer.h"

namespace lib {

namespace {

// Brings an offset into the range from -1 up to but not including 1 in steps of 2, so 1.25 becomes
// -0.75. A repeating texture looks the same after a whole-number shift, and the value never grows
// large enough to lose precision.
float wrapped(float offset) {
  while (offset >= 1.0f) offset -= 2.0f;
  while (offset < -1.0f) offset += 2.0f;
  return offset;
}

}  // namespace

void AnimatedUV::onStart() {
  if (!material) {
    if (auto* renderer = getComponent<engine::RenderComponent>()) material = renderer->material();
  }
  if (!material) return;
  initialTile = material->mainTextureScale();
  initialOffset = material->mainTextureOffset();
  engine::Random& random = engine::Random::global();
  speed += engine::Vector2{random.range(0.0f, randomSpread.x), random.range(0.0f, randomSpread.y)};
}

void AnimatedUV::onFrame() {
  if (!material) return;
  const float amount = stepsThisFrame(timer, timePerFrame, gameObject().world().time().deltaTime());
  const engine::Vector2 offset = material->mainTextureOffset() + speed * amount;
  const engine::Vector2 scale = material->mainTextureScale() + tileSpeed * amount;
  if (speed != engine::Vector2{}) material->setMainTextureOffset({wrapped(offset.x), wrapped(offset.y)});
  if (tileSpeed != engine::Vector2{}) material->setMainTextureScale(scale);
}

void AnimatedUV::onDisable() {
  // Before the start the initial values are still the field defaults, not the material's own.
  if (!material || !hasStarted()) return;
  material->setMainTextureScale(initialTile);
  material->setMainTextureOffset(initialOffset);
}

}  // namespace lib
