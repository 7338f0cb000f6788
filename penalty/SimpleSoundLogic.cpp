/*
 * Two event handlers, subscribed in onStart and dropped in onDestroy, each play one sound through
 * SoundManager and keep no state between shots.
 */
#include "penalty/SimpleSoundLogic.h"

#include "penalty/GoalDetermine.h"
#include "penalty/GoalKeeper.h"
#include "penalty/SoundManager.h"

namespace penalty {

SOUND_NAME SimpleSoundLogic::soundOfShot(bool isGoal, Area area) {
  if (!isGoal) return SOUND_NAME::Crowd_Out;
  // Only a goal reaches this line, and an area of None counts as a plain goal rather than an extra
  // one.
  return area == Area::None || area == Area::Normal ? SOUND_NAME::Ball_Hit_Goal
                                                    : SOUND_NAME::Ball_Hit_Goal_Extra;
}

void SimpleSoundLogic::onStart() {
  keeperToken_ =
      GoalKeeper::EventBallHitGK.subscribe(*this, [] { SoundManager::play(SOUND_NAME::GoalKeeper_Catch); });
  finishToken_ = GoalDetermine::EventFinishShoot.subscribe(
      *this, [](bool isGoal, Area area) { SoundManager::play(soundOfShot(isGoal, area)); });
}

void SimpleSoundLogic::onDestroy() {
  GoalKeeper::EventBallHitGK.unsubscribe(keeperToken_);
  GoalDetermine::EventFinishShoot.unsubscribe(finishToken_);
}

}  // namespace penalty
