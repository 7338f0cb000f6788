#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "lib/sprites/SpriteAnimation.h"

namespace lib {

// The pictures of one character, cut from one texture, and the named animations that run through them.
class SpriteSheet : public engine::Behaviour {
 public:
  std::shared_ptr<engine::Texture> sourceTexture;
  std::vector<std::shared_ptr<engine::Sprite>> sprites;
  std::vector<SpriteAnimation> animations;

  // The position of the last animation of this name (a later one wins when names repeat), or -1.
  int indexOf(const std::string& name) const;
  // The sprite at a position, or none outside the sheet.
  std::shared_ptr<engine::Sprite> spriteAt(int index) const;
};

}  // namespace lib
