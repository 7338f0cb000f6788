#pragma once

#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace art {

// The look of a football: a patch round each corner of an icosahedron on a base colour, with an
// optional band round the middle.
struct BallLook {
  engine::Color base;
  engine::Color patch;
  engine::Color band = engine::Color::clear();
};

// Ball pictures drawn from a look: the texture the sphere mesh wraps, and a shaded picture of the ball
// for screens.
class BallTexture {
 public:
  // The classic white ball with black patches.
  static BallLook classic();
  // The colour of the ball's surface in a direction from its centre.
  static engine::Color colourAt(const BallLook& look, engine::Vector3 direction);
  // The texture for the sphere mesh, with u round the vertical and v from the bottom pole to the top.
  static std::shared_ptr<engine::Texture> make(const BallLook& look);
  // The ball seen from the front, lit from the upper left, on a clear square of `pixels`.
  static std::shared_ptr<engine::Sprite> picture(const BallLook& look, int pixels = 128);
};

}  // namespace art
