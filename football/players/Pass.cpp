#include "football/players/Pass.h"

#include "engine/core/World.h"
#include "football/players/Ball.h"

namespace football {

void Pass::onCreate() {
  firstpass = false;
}

void Pass::onStart() {
  // Every match waits, all but frozen, for the player's first touch of a control; the flag outlives
  // the scene, so a match played again starts waiting afresh.
  firstpass = false;
  engine::World::current().time().setTimeScale(kFrozenTimeScale);
  findBall();
}

void Pass::onFrame() {
  for (const engine::Touch& touch : touchesOnButton()) {
    if (touch.phase != engine::TouchPhase::Began) continue;
    firstpass = true;
    engine::World::current().time().setTimeScale(1.0f);
    if (ball) ball->pressiPhonePassButton = true;
  }
}

}  // namespace football
