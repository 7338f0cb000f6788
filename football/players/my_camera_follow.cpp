#include "football/players/my_camera_follow.h"

#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"

namespace football {

using engine::Vector3;

namespace {

Vector3 lerpEach(Vector3 from, Vector3 to, float t) {
  return {engine::mathf::lerp(from.x, to.x, t), engine::mathf::lerp(from.y, to.y, t),
          engine::mathf::lerp(from.z, to.z, t)};
}

}  // namespace

void my_camera_follow::onStart() {
  YCamera = 12.0f;
  xCamera = 29.0f;
}

void my_camera_follow::onFixedStep() {
  oldPos = transform().position();
  // The angles are eased one by one as numbers, as the rig always has: it starts close to its view.
  transform().setEulerAngles(lerpEach(transform().eulerAngles(), {xCamera, kYaw, 0.0f}, rate));
  if (!target) return;
  const Vector3 aim = target->position();
  transform().setPosition(lerpEach(oldPos, {aim.x - kSideOffset, YCamera, aim.z}, rate));
}

}  // namespace football
