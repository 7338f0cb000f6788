/*
 * Launches a ball and times its end: Execute places it, lets ExecuteForceOnly set speed and push,
 * then restarts the timer that raises ballEnded.
 */
#include "cricket/match/BallForce.h"

#include "cricket/match/Ball1.h"
#include "engine/core/GameObject.h"
#include "engine/core/RoutineHost.h"
#include "engine/core/Transform.h"
#include "engine/physics/ConstantForce.h"
#include "engine/physics/Rigidbody.h"
#include "lib/Quillon.h"
#include "lib/extensions/HierarchyExtensions.h"

namespace cricket {

void BallForce::Execute(Ball1& ball) {
  ball.transform().setPosition(ballOrigin);
  ExecuteForceOnly(ball);
  // The timer id is static, so all launches share one timer and a new launch replaces the old one.
  CancelEndBowlSoon();
  endBowlSoon_ = lib::Quillon::StartFloatingRoutine(EndBowlSoon());
}

void BallForce::ExecuteForceOnly(Ball1& ball) const {
  auto& body = lib::GetOrAddComponent<engine::Rigidbody>(ball.gameObject());
  auto& push = lib::GetOrAddComponent<engine::ConstantForce>(ball.gameObject());
  body.setVelocity(ballVelocity);
  push.force = ballForce;
}

void BallForce::CancelEndBowlSoon() {
  if (endBowlSoon_ == 0) return;
  engine::RoutineHost::instance().stopRoutine(endBowlSoon_);
  endBowlSoon_ = 0;
}

engine::Routine BallForce::EndBowlSoon() {
  co_await engine::seconds(kBallLasts);
  // Cleared before the event, so that a listener launching again from ballEnded keeps its new
  // timer's id.
  endBowlSoon_ = 0;
  ballEnded.raise();
}

}  // namespace cricket
