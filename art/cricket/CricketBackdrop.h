#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Vector3.h"
#include "engine/core/World.h"

namespace art {

// The ground around a cricket view, as scene objects under one root. build() makes the flat picture
// behind a side-on view: the sky, the stands with their crowd, the advertising boards and the rope on
// the horizon, the mown outfield down to the bottom of the view, the pitch strip squashed into the view
// and a sightscreen beyond each end. ring() stands the boards and the stands upright around a ground
// seen from a raised camera, each segment facing the middle. Every piece sorts below the figures
// (sorting orders from kBackSortingOrder up to -1).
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

  // World units on the ground (the xz plane, up is +y). Angles go from +x towards +z, in degrees.
  struct Ring {
    engine::Vector3 centre;
    // The boards stand just beyond the rope, the stands behind them.
    float boardsRadius = 64.0f;
    float standsRadius = 67.0f;
    float boardsHeight = 1.0f;
    float standsHeight = 12.0f;
    // The stretch of the ring that is built, so the side the camera looks from can stay open.
    float fromDegrees = -20.0f;
    float toDegrees = 200.0f;
    int segments = 40;
  };

  static engine::GameObject& ring(engine::World& world, const Ring& ring);
};

}  // namespace art
