/*
 * Reacts to two events: a new turn re-aims the keeping camera at the ball's new spot, and a change
 * of who controls the keeper swaps the hints. Between events the late frame watches the result
 * panel and keeps the level panel and the hints out of its way.
 */
#include "scenes/penalty/ShootOutViews.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "penalty/GoalKeeperHorizontalFly.h"
#include "penalty/Shoot.h"

namespace scenes::shootout {

using engine::Vector3;

void ShootOutViews::onCreate() {
  turnToken_ = penalty::Shoot::EventDidPrepareNewTurn.subscribe(*this, [this] { follow(); });
  // The event's value is true when the computer keeps goal, which is when the player kicks, so it
  // serves directly as the kicking flag.
  controlToken_ = penalty::GoalKeeperHorizontalFly::EventChangeIsAIControl.subscribe(
      *this, [this](bool computerKeeps) { showHint(computerKeeps); });
}

void ShootOutViews::onStart() {
  showHint(true);
  // The ball closes its input at its own start: it opens a moment later, once the view has settled.
  invoke(
      [] {
        if (penalty::Shoot* shoot = penalty::Shoot::share.get()) shoot->enableTouch();
      },
      openSwipeAfter);
}

void ShootOutViews::onDestroy() {
  penalty::Shoot::EventDidPrepareNewTurn.unsubscribe(turnToken_);
  penalty::GoalKeeperHorizontalFly::EventChangeIsAIControl.unsubscribe(controlToken_);
}

void ShootOutViews::onLateFrame() {
  const engine::GameObject* result = resultPanel.get();
  const bool over = result && result->activeSelf();
  // Compared first, so setActive is called on a change and not in every frame.
  if (engine::GameObject* level = levelPanel.get(); level && level->activeSelf() == over)
    level->setActive(!over);
  if (!over) return;
  for (engine::GameObject* hint : {kickingHint.get(), keepingHint.get()}) {
    if (hint && hint->activeSelf()) hint->setActive(false);
  }
}

void ShootOutViews::follow() {
  const penalty::Shoot* shoot = penalty::Shoot::share.get();
  if (!shoot || !shoot->_ballParent) return;
  const Vector3 ball = shoot->_cachedTrans->position();
  if (engine::Camera* camera = back.get()) {
    camera->transform().setPosition(backPosition);
    // The camera looks at a point on the way from the goal at the origin to the ball: for a ball
    // at x 4, z -20 that is x 1.8, z -9, at the fixed height of 0.7.
    const Vector3 between = ball * backLookShare;
    camera->transform().lookAt(Vector3(between.x, backLookHeight, between.z));
  }
}

void ShootOutViews::showHint(bool kicking) {
  if (engine::GameObject* hint = kickingHint.get()) hint->setActive(kicking);
  if (engine::GameObject* hint = keepingHint.get()) hint->setActive(!kicking);
}

}  // namespace scenes::shootout
