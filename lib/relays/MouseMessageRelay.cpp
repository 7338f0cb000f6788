/*
 * Starting a relay gives each listed camera a TouchProjector if it lacks one, so further relays
 * add no duplicates.
 */
#include "lib/relays/MouseMessageRelay.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "lib/relays/TouchProjector.h"

namespace lib {

void MouseMessageRelay::onStart() {
  for (engine::Camera* camera : engine::Camera::allCameras()) {
    if (!camera->getComponent<TouchProjector>()) camera->gameObject().addComponent<TouchProjector>();
  }
}

}  // namespace lib
