/*
 * Moves a texture offset by one cell size at a time and writes it to the chosen material property.
 * onStart must run first, as it takes the step from frameZero and sets the starting row.
 */
#include "lib/uvanim/AdvancedAnimatedUV.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/RenderComponent.h"
#include "lib/uvanim/StepTimer.h"

namespace lib {

void AdvancedAnimatedUV::onStart() {
  if (!material) {
    if (auto* renderer = getComponent<engine::RenderComponent>()) material = renderer->material();
  }
  speed = {frameZero.width, frameZero.height};
  // With cells 0.25 high, starting at the top row gives a vertical offset of 0.75.
  offset = startAtTopRow ? engine::Vector2{0.0f, 1.0f - frameZero.height} : engine::Vector2{};
}

void AdvancedAnimatedUV::onFrame() {
  if (speed == engine::Vector2{}) return;
  const float frameTime = gameObject().world().time().deltaTime();
  offset.x += stepsThisFrame(timer, timePerFrame, frameTime) * speed.x;

  if (offset.x > 1.0f - speed.x) {
    offset.x -= 1.0f - speed.x;
    offset.y += startAtTopRow ? -speed.y : speed.y;
  }
  const bool pastTheEnd = startAtTopRow ? offset.y < 0.0f : offset.y > 1.0f - speed.y;
  if (pastTheEnd) {
    onReachedEnd.raise();
    // Zero speed is the stopped state: the write below is skipped and later frames return at once.
    if (atEnd == Action::Stop) speed = {};
    if (atEnd == Action::Loop) offset.y = startAtTopRow ? 1.0f - frameZero.height : 0.0f;
  }
  if (speed != engine::Vector2{} && material) material->setTextureOffset(targetTextureProperty, offset);
}

}  // namespace lib
