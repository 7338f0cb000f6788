#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace art {

// The ground behind a side-on cricket view, as scene objects under one root: the sky, the stands with
// their crowd, the advertising boards and the rope on the horizon, the mown outfield down to the bottom
// of the view, the pitch strip squashed into the view and a sightscreen beyond each end. Every piece
// sorts below the figures (sorting orders from kBackSortingOrder up to -1).
class CricketBackdrop {
 public:
  static constexpr int kBackSortingOrder = -100;

  // World units, in the xy plane at z = 0, for an orthographic camera looking along +z.
  struct Layout {
    // The line the figures stand on, along the middle of the pitch.
    float groundY = -2.5f;
    // Where the outfield meets the rope.
    float horizonY = 0.6f;
    // The bottom and top of what is to be covered, and its sides.
    float bottom = -6.0f;
    float top = 6.0f;
    float left = -12.0f;
    float right = 12.0f;
    // The pitch's ends (the bowling creases at its ends sit just inside them) and its depth as seen.
    float pitchLeft = -6.0f;
    float pitchRight = 6.0f;
    float pitchDepth = 0.9f;
    // The height of the stands above the boards.
    float standsHeight = 3.2f;
  };

  // Builds the pieces; returns the root object.
  static engine::GameObject& build(engine::World& world, const Layout& layout);
};

}  // namespace art
