/*
 * Applies a difficulty level to the keeper's parts together: the delay factor on GoalKeeper, the
 * slide distance on GoalKeeperHorizontalFly, and the animation controllers of the keeper and his
 * clone. Control changes and the start-up routine both come through setLevel, which then tells
 * listeners such as GoalKeeperRootMotion. Parts that are absent are passed over.
 */
#include "penalty/GoalKeeperLevel.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routines.h"
#include "penalty/GoalKeeper.h"
#include "penalty/GoalKeeperClone.h"
#include "penalty/GoalKeeperHorizontalFly.h"

namespace penalty {

namespace {

// The easiest levels react late: their dive window is shortened.
float delayFactorFor(int level) {
  if (level == 0) return 0.3f;
  if (level == 1) return 0.7f;
  return 1.0f;
}

}  // namespace

void GoalKeeperLevel::onStart() {
  if (GoalKeeperClone* clone = GoalKeeperClone::share.get())
    _animatorClone = clone->getComponent<engine::Animator>();
  startRoutine(settleLevel());
}

void GoalKeeperLevel::onDestroy() {
  if (share.get() == this) share.reset();
}

engine::Routine GoalKeeperLevel::settleLevel() {
  co_await engine::seconds(1.0);
  setLevel(kStartLevel);
  // Its work is done, but later level changes still read its table through `share`: it is switched
  // off rather than removed.
  setEnabled(false);
}

void GoalKeeperLevel::setLevel(int level) {
  const int count = static_cast<int>(_levels.size());
  if (level >= count) {
    engine::log::warning("Level " + std::to_string(level) +
                         " excceed tha max level : " + std::to_string(count));
    return;
  }
  if (level < 0) {
    engine::log::warning("Level " + std::to_string(level) + " is below the first level : 0");
    return;
  }
  // The human level is not remembered, so handing control back returns to the computer's last
  // level: 9, then 13, then back gives 9.
  if (_level != kHumanLevel) _previousLevel = _level;
  _level = level;
  const LevelGK& chosen = _levels[static_cast<std::size_t>(level)];
  if (GoalKeeper* keeper = GoalKeeper::share.get()) keeper->_delayFactor = delayFactorFor(level);
  if (GoalKeeperHorizontalFly* fly = GoalKeeperHorizontalFly::share.get())
    fly->setFlyDistance(chosen._flyDistance);
  const auto index = static_cast<std::size_t>(level);
  // A level with no entry in a controller list leaves that animator on its current controller.
  if (engine::Animator* keeper = _animator.get(); keeper && index < _animatorControllers.size()) {
    keeper->setController(_animatorControllers[index]);
  }
  if (engine::Animator* clone = _animatorClone.get(); clone && index < _animatorControllerClones.size()) {
    clone->setController(_animatorControllerClones[index]);
  }
  // Raised last, so listeners find the level, slide distance and controllers already switched.
  EventChangeLevel.raise(chosen, level);
}

}  // namespace penalty
