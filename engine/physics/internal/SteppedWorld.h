#pragma once

#include <btBulletDynamicsCommon.h>

#include <functional>

namespace engine::internal {

// Bullet's discrete dynamics world with two changes: a hook between the constraint solver and the
// integration of poses, where the runtime caps angular speeds that contacts may have raised; and no
// predictive contacts for swept bodies, only the sweep's motion clamping.
class SteppedWorld : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

  // Called in every step after the solver, before the bodies move.
  void setBeforeIntegration(std::function<void()> hook) { beforeIntegration_ = std::move(hook); }

 protected:
  void integrateTransforms(btScalar timeStep) override;
  // Predictive contacts solve a coming impact without restitution (a dropped ball loses half its
  // bounce) and report the body's centre as a contact point. The clamped sweep stops a fast body at
  // the surface instead, and the next step's ordinary contact bounces it.
  void createPredictiveContacts(btScalar timeStep) override;

 private:
  std::function<void()> beforeIntegration_;
};

}  // namespace engine::internal
