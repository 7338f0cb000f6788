/*
 * Decides at each shot whether it is to be slowed, then waits in the fixed step for the ball to
 * come within range of this object. `_slowMotion` is that decision; `_slowMotionActive` marks that
 * the slow-down has begun. The mark stays set after the time runs out, so a shot is slowed once,
 * until reset clears it.
 */
#include "penalty/SlowMotion.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "penalty/GoalKeeper.h"
#include "penalty/Shoot.h"

namespace penalty {

void SlowMotion::reflect(engine::TypeBuilder<SlowMotion>& t) {
  t.base<engine::Behaviour>()
      .operation("pause", &SlowMotion::pause)
      .operation("unPause", &SlowMotion::unPause)
      .operation("reset", &SlowMotion::reset);
}

void SlowMotion::onCreate() {
  share = this;
  _mode = kSometimes;
  transform().setPosition(engine::Vector3::zero());
}

void SlowMotion::onStart() {
  shootToken_ = Shoot::EventShoot.subscribe(*this, [this] { onShoot(); });
}

void SlowMotion::onDestroy() {
  Shoot::EventShoot.unsubscribe(shootToken_);
  if (share.get() == this) share.reset();
}

void SlowMotion::onShoot() {
  _count += 1;
  // Handled apart because the count is divided by this below.
  if (_slowMotionAfterCount == 0) {
    _count = 0;
    _slowMotion = true;
    return;
  }
  if (_mode == kSometimes) {
    // With 4, counts 1 to 3 divide to 0 and the fourth gives 1; the remainder then starts the next
    // four from 0.
    _slowMotion = _count / _slowMotionAfterCount == 1;
  } else {
    _slowMotion = _mode == kAlways;
  }
  _count %= _slowMotionAfterCount;
}

void SlowMotion::onFixedStep() {
  engine::Time& time = gameObject().world().time();
  time.setTimeScale(1.0f);
  if (!_slowMotion) return;
  if (!_slowMotionActive) {
    const GoalKeeper* keeper = GoalKeeper::share.get();
    const engine::Transform* ball = keeper ? keeper->_ball.get() : nullptr;
    if (!ball) return;
    if (engine::Vector3::distance(ball->position(), transform().position()) >= _slowMotionRange) return;
    _slowMotionTimeCount = 0.0f;
    _slowMotionActive = true;
  }
  if (_slowMotionTimeCount < _slowMotionTime) {
    // Game time turned back into real time: a 0.02 step at scale 0.1 adds 0.2, so 6 seconds take
    // about 30 steps.
    _slowMotionTimeCount += time.deltaTime() / _slowMotionTimeScale;
    time.setTimeScale(_slowMotionTimeScale);
  }
}

void SlowMotion::reset() {
  _slowMotionActive = false;
  setEnabled(true);
  gameObject().world().time().setTimeScale(1.0f);
}

void SlowMotion::pause() {
  // The runtime's pause holds through every time-scale write, slow motion's own and the kicker's.
  setEnabled(false);
  gameObject().world().time().setPaused(true);
}

void SlowMotion::unPause() {
  setEnabled(true);
  gameObject().world().time().setPaused(false);
}

}  // namespace penalty
