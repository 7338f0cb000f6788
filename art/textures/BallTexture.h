#pragma once

#include <memory>

#include "engine/render/Texture.h"

namespace art {

// The pictures balls are drawn with, wrapped round the engine's sphere mesh.
class BallTexture {
 public:
  // The classic ball: white with a black patch round each corner of an icosahedron.
  static std::shared_ptr<engine::Texture> classic();
};

}  // namespace art
