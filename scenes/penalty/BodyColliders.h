#pragma once

#include "engine/core/GameObject.h"

namespace scenes::shootout {

// Colliders on a figure's bones, so that the ball meets the body where the animation has put it: a
// capsule up the spine, a ball for the head and for each hand, capsules down the arms and the legs.
struct BodyColliders {
  float body = 0.16f;
  float limb = 0.07f;
  float hand = 0.07f;
  float head = 0.13f;

  // Adds them to `figure`, a figure of art::makeFigure.
  void addTo(engine::GameObject& figure) const;
};

}  // namespace scenes::shootout
