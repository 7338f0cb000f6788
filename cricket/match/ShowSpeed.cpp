/*
 * Works out speed as the distance between two successive frames' positions over the frame's time,
 * then draws the latest figure at the object's place on the screen.
 */
#include "cricket/match/ShowSpeed.h"

#include "engine/core/TextFormat.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Overlay.h"

namespace cricket {

void ShowSpeed::onStart() {
  // The first frame measures its distance from here.
  lastPosition_ = transform().position();
}

void ShowSpeed::onFrame() {
  const float dt = engine::World::current().time().deltaTime();
  const engine::Vector3 position = transform().position();
  // A paused frame moves nothing and says nothing about the speed.
  if (dt > 0.0f) speed_ = (position - lastPosition_).magnitude() / dt;
  // Stored on a paused frame too, so a move made during the pause does not count as speed
  // afterwards.
  lastPosition_ = position;
}

void ShowSpeed::onOverlay(engine::Overlay& overlay) {
  const engine::Camera* camera = engine::Camera::main();
  if (camera == nullptr) return;
  const engine::Vector3 point = camera->worldToScreenPoint(transform().position());
  overlay.drawLabel({point.x, point.y, kLabelWidth, kLabelHeight}, engine::text::defaultForm(speed_) + "m/s",
                    int(kLabelHeight * 0.8f));
}

}  // namespace cricket
