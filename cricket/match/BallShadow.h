#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace cricket {

class Ball1;

// The ball's shadow on the grass, on a flat sprite of its own object: straight beneath the ball while
// the ball is in play, so the eye reads the ball's line across the pitch and how high it flies.
class BallShadow final : public engine::Behaviour {
 public:
  engine::Ref<Ball1> ball;
  // How far above the grass the shadow lies, over the ground's own pictures.
  float lift = 0.01f;

  void onLateFrame() override;
};

}  // namespace cricket
