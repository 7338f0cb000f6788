#pragma once

#include <memory>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace art {

// The frames of an animation drawn in one texture, read row by row from the top-left, and the sprites
// cut from it, one per frame.
struct SpriteStrip {
  std::shared_ptr<engine::Texture> texture;
  std::vector<std::shared_ptr<engine::Sprite>> sprites;

  // Cuts a texture into frames of this size, row by row from the top-left, each placed by `pivot`.
  static SpriteStrip cut(std::shared_ptr<engine::Texture> texture, int frameWidth, int frameHeight,
                         engine::Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 64.0f);
};

}  // namespace art
