#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace art {

// The cricket ground, painted in code, for a side-on view: the mown outfield, the pitch strip with its
// creases, the boundary rope, the stands full of a crowd and the sightscreen. The bands (outfield,
// rope, stands) join seamlessly when repeated along x, so a material's texture scale can tile them
// across any width. Sprites are `kPixelsPerUnit` pixels to a world unit and placed by their bottom
// middle; the pitch's length runs along x.
class CricketGround {
 public:
  static constexpr float kPixelsPerUnit = 64.0f;

  // Light and dark mown bands along x with a fine speckle; repeats both ways.
  static std::shared_ptr<engine::Texture> outfield();
  // The pitch from above: worn, rolled turf, the popping, bowling and return creases at both ends and
  // the stump holes; its edges fade into the grass.
  static std::shared_ptr<engine::Sprite> pitchStrip();
  // The rope along the boundary.
  static std::shared_ptr<engine::Sprite> boundaryRope();
  // Tiers of seats with a crowd in many colours under a roof.
  static std::shared_ptr<engine::Sprite> stands();
  // The white sightscreen on its legs.
  static std::shared_ptr<engine::Sprite> sightscreen();
};

}  // namespace art
