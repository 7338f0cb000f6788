#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"

namespace cricket {

class Ball1;

// How the ball is launched: from where, how fast, and under which constant push. The base of a
// delivery and of a stroke.
struct BallForce {
  // The end of each ball's timer: a launched delivery raises it this long after its release.
  static constexpr float kBallLasts = 3.0f;
  // Raised when a ball's time is up; the match director listens.
  static inline engine::Event<> ballEnded;

  // A label for people; the game never reads it.
  std::string name;
  engine::Vector3 ballOrigin;
  // World units per second.
  engine::Vector3 ballVelocity;
  // Pushes the ball at every physics step from the launch on.
  engine::Vector3 ballForce;

  virtual ~BallForce() = default;

  // Puts the ball at the origin, launches it and starts the end-of-ball timer. The timer runs on the
  // library's host, so it ends the ball whatever happens to the ball's object.
  virtual void Execute(Ball1& ball);
  // Sets the ball's velocity and constant push, giving it a rigid body first if it has none.
  virtual void ExecuteForceOnly(Ball1& ball) const;

  // Stops a running end-of-ball timer: a scene that goes must not end a ball of the next one.
  static void CancelEndBowlSoon();

 private:
  static engine::Routine EndBowlSoon();
  static inline engine::RoutineId endBowlSoon_ = 0;
};

}  // namespace cricket
