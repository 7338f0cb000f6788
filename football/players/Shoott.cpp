/*
 * Turns the touches on the button into the ball's pressed and released flags. Without a ball, a
 * press still sets Pass::firstpass and puts the time scale back to 1.
 */
#include "football/players/Shoott.h"

#include "engine/core/World.h"
#include "football/players/Ball.h"
#include "football/players/Pass.h"

namespace football {

void Shoott::onStart() {
  findBall();
}

void Shoott::onFrame() {
  for (const engine::Touch& touch : touchesOnButton()) {
    switch (touch.phase) {
      case engine::TouchPhase::Began:
      case engine::TouchPhase::Stationary:
        if (ball) ball->pressiPhoneShootButton = true;
        Pass::firstpass = true;
        engine::World::current().time().setTimeScale(1.0f);
        break;
      case engine::TouchPhase::Ended:
      case engine::TouchPhase::Canceled:
        // The shot leaves on the release.
        if (ball) {
          ball->pressiPhoneShootButtonEnded = true;
          ball->pressiPhoneShootButton = false;
        }
        break;
      // A finger that slides changes neither flag, so the press holds until the touch ends.
      case engine::TouchPhase::Moved:
        break;
    }
  }
}

}  // namespace football
