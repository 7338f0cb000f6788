#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace cricket {

class Ball1;

// The match camera, on the object of an orthographic camera: it rests on the view the scene set up and,
// while the ball is out beyond that view (a stroke on its way to a fielder or over the rope), follows it
// across the ground and draws back, so the whole flight stays in sight. It eases back once the ball is
// gone.
class CricketCamera final : public engine::Behaviour {
 public:
  engine::Ref<Ball1> ball;
  // The ball is followed once its ground point is this far from the point the resting view looks at.
  float freeRadius = 9.0f;
  // How much wider the view grows per metre the ball is beyond the free radius, and at most.
  float widenPerMetre = 0.22f;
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
