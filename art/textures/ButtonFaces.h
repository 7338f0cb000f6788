#pragma once

#include <memory>

#include "engine/core/Rect.h"
#include "engine/render/Texture.h"

namespace art {

// A 3D button's two looks painted one above the other in one texture: the raised up face in the lower
// half, the pressed down face in the upper half, each a rounded tile with a rim.
class ButtonFaces {
 public:
  // One face `width` x `height` pixels with corners of `cornerRadius`; the texture is twice as high.
  static std::shared_ptr<engine::Texture> make(int width, int height, int cornerRadius);

  // Where each face lies in the texture, in texture coordinates.
  static constexpr engine::Rect kUpFace{0.0f, 0.0f, 1.0f, 0.5f};
  static constexpr engine::Rect kDownFace{0.0f, 0.5f, 1.0f, 0.5f};
};

}  // namespace art
