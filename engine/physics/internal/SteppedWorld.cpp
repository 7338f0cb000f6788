/*
 * Overrides two stages of Bullet's step, calling an optional hook before poses move and only
 * releasing predictive contacts.
 */
#include "engine/physics/internal/SteppedWorld.h"

namespace engine::internal {

void SteppedWorld::integrateTransforms(btScalar timeStep) {
  if (beforeIntegration_) beforeIntegration_();
  btDiscreteDynamicsWorld::integrateTransforms(timeStep);
}

void SteppedWorld::createPredictiveContacts(btScalar) {
  releasePredictiveContacts();
}

}  // namespace engine::internal
