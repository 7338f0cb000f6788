/*
 * Measures in each physics step how far the two side points lie from this figure in x, the base
 * reach that GoalKeeperHorizontalFly slides beyond.
 */
#include "penalty/GoalKeeperClone.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace penalty {

void GoalKeeperClone::onFixedStep() {
  const float x = transform().position().x;
  if (const engine::Transform* left = _pointLeft.get()) nearDistanceLeft = std::fabs(left->position().x - x);
  if (const engine::Transform* right = _pointRight.get())
    nearDistanceRight = std::fabs(right->position().x - x);
}

void GoalKeeperClone::onDestroy() {
  if (share.get() == this) share.reset();
}

}  // namespace penalty
