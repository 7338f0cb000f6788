/*
 * Turns its object toward `target` in each late frame, at once when `damping` is 0 or less and
 * otherwise by a share of the remaining angle.
 */
#include "penalty/SmoothLookAt.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace penalty {

void SmoothLookAt::onLateFrame() {
  const engine::Transform* aim = target.get();
  if (!aim) return;
  const engine::Vector3 toTarget = aim->position() - transform().position();
  // A target at this very point gives no direction, so the rotation stays.
  if (toTarget.sqrMagnitude() < 1e-8f) return;
  const engine::Quaternion facing = engine::Quaternion::lookRotation(toTarget);
  if (damping <= 0.0f) {
    transform().setRotation(facing);
    return;
  }
  // Damping 6 at 1/60 second turns a tenth of the way; the clamp keeps a long frame from passing
  // the target.
  const float dt = gameObject().world().time().deltaTime();
  transform().setRotation(
      engine::Quaternion::slerp(transform().rotation(), facing, engine::mathf::clamp01(dt * damping)));
}

}  // namespace penalty
