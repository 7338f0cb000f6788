#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Vector2.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "lib/sprites/SpriteAnimation.h"

namespace engine {
class ImmediateGui;
}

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

  // Pickers for choosing a sprite in an immediate-mode pass. PickSprite shows a row of picture
  // buttons from current - 4 on (at most show + 1), each sprite at spriteDrawingSize times its pixels
  // plus buttonPad, the current one pressed, and answers the index pressed (else current); with no
  // texture or no sprites it says "No sprites to pick..." and answers 0. PickSpriteFromFullImage
  // shows the whole sheet at `size` times its pixels in a scroll view, a button over each sprite.
  int PickSprite(engine::ImmediateGui& gui, int current, int show) const;
  int PickSpriteFromFullImage(engine::ImmediateGui& gui, int current, float size) const;

  static constexpr float buttonPad = 6.0f;
  static constexpr float spriteDrawingSize = 2.0f;
  static constexpr float inspectorSpriteSize = 2.0f;
  // Pixels the full-image picker shows at most before it scrolls.
  static constexpr float kPickerHeight = 260.0f;
  // Where the full-image picker is scrolled to, shared by every sheet.
  static engine::Vector2 pickerScroll;
};

}  // namespace lib
