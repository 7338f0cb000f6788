/*
 * Late in each frame it turns its object to look directly away from the main camera; with no
 * camera, or at the camera's very position, the rotation stays as it was.
 */
#include "scenes/penalty/FacesTheCamera.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace scenes::shootout {

void FacesTheCamera::onLateFrame() {
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  const engine::Vector3 away = transform().position() - camera->transform().position();
  if (away.sqrMagnitude() > 0.0f)
    transform().setRotation(engine::Quaternion::lookRotation(away.normalized()));
}

}  // namespace scenes::shootout
