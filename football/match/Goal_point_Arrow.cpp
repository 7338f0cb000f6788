/*
 * Turns the arrow towards its target each frame; without a target its rotation is left alone.
 */
#include "football/match/Goal_point_Arrow.h"

namespace football {

void Goal_point_Arrow::onFrame() {
  if (const engine::Transform* aim = target.get()) transform().lookAt(*aim);
}

}  // namespace football
