#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace cricket {

class Ball1;
class GameManager1;

// The match camera, on the object of an orthographic camera: it rests on the view the scene set up,
// widened when the window is too narrow to show `restWidth` across, and, once a struck ball nears an
// edge of that view (on its way to a fielder, high in the air or over the rope), follows it and draws
// back so the whole flight stays in sight. It eases back once the ball is gone. A ball that beats the
// bat is not followed: the view stays on the batter for the next ball.
class CricketCamera final : public engine::Behaviour {
 public:
  engine::Ref<Ball1> ball;
  // Tells whether the ball was struck; without one every ball is followed.
  engine::Ref<GameManager1> director;
  // World units the resting view shows across at least, whatever the window's shape.
  float restWidth = 0.0f;
  // The ball is followed once it is further from the middle of the resting view than this share of the
  // view's half width or half height.
  float freeShare = 0.8f;
  // How much wider the view grows per unit the ball is beyond that, and at most.
  float widenPerUnit = 0.3f;
  float widestHalfHeight = 20.0f;
  // How quickly the view closes on where it should be, per second.
  float easing = 5.0f;

  void onStart() override;
  void onLateFrame() override;

 private:
  engine::Vector3 restLookAt_;
  engine::Vector3 lookAt_;
  float restHalfHeight_ = 5.0f;
  float distance_ = 0.0f;
};

}  // namespace cricket
