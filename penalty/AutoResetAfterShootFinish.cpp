/*
 * Waits for a shot to be decided, then after resetAfter seconds resets the shooter, keeper, goal,
 * slow motion, wall and camera, passing over those that do not exist. If a new turn is prepared
 * during the wait, the pending set-up is removed.
 */
#include "penalty/AutoResetAfterShootFinish.h"

#include "engine/core/GameObject.h"
#include "penalty/CameraManager.h"
#include "penalty/GoalDetermine.h"
#include "penalty/GoalKeeper.h"
#include "penalty/GoalKeeperHorizontalFly.h"
#include "penalty/RunAfter.h"
#include "penalty/Shoot.h"
#include "penalty/ShootAI.h"
#include "penalty/SlowMotion.h"
#include "penalty/Wall.h"

namespace penalty {

void AutoResetAfterShootFinish::onStart() {
  // Replaces the field's default of false, and also a value set before the start.
  _randomNewPos = true;
  finishToken_ = GoalDetermine::EventFinishShoot.subscribe(
      *this, [this](bool isGoal, Area area) { OnShootFinished(isGoal, area); });
  turnToken_ = Shoot::EventDidPrepareNewTurn.subscribe(*this, [this] { OnNewTurn(); });
}

void AutoResetAfterShootFinish::onDestroy() {
  // The events are static and outlive this object, and the handlers hold its pointer.
  GoalDetermine::EventFinishShoot.unsubscribe(finishToken_);
  Shoot::EventDidPrepareNewTurn.unsubscribe(turnToken_);
}

void AutoResetAfterShootFinish::OnShootFinished(bool, Area) {
  RunAfter::runAfter(
      gameObject(), [this] { setUpNextKick(); }, resetAfter);
}

void AutoResetAfterShootFinish::OnNewTurn() {
  RunAfter::removeTasks(gameObject());
}

void AutoResetAfterShootFinish::setUpNextKick() {
  ShootAI* shooter = ShootAI::shareAI.get();
  if (shooter) {
    if (_randomNewPos) {
      shooter->reset();
    } else {
      // Handing back the present coordinates keeps the next kick on the same spot.
      shooter->reset(shooter->BallPositionX(), shooter->BallPositionZ());
    }
  }
  if (GoalKeeperHorizontalFly* fly = GoalKeeperHorizontalFly::share.get()) fly->reset();
  if (GoalKeeper* keeper = GoalKeeper::share.get()) keeper->reset();
  if (GoalDetermine* goal = GoalDetermine::share.get()) goal->reset();
  if (SlowMotion* slow = SlowMotion::share.get()) slow->reset();
  if (Wall* wall = Wall::share.get()) {
    wall->setIsWall(wallSwitch);
    // The position is read after the shooter's reset above, so the wall is placed for the coming
    // kick and not the last one.
    if (wallSwitch && shooter) wall->setWall(shooter->transform().position());
  }
  if (CameraManager* camera = CameraManager::share.get()) camera->reset();
}

}  // namespace penalty
