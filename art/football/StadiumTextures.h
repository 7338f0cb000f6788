#pragma once

#include <memory>

#include "engine/render/Texture.h"

namespace art {

// The small textures of the stadium, painted in code: the goal net and the advertising boards.
class StadiumTextures {
 public:
  // Scene units covered by one repeat of the net texture (one mesh square of the net).
  static constexpr float kNetCell = 0.18f;
  // The boards show this many adverts side by side, each this many units long.
  static constexpr int kAdverts = 6;
  static constexpr float kAdvertLength = 8.0f;

  // One square of white net cord on a see-through ground, meant to repeat.
  static std::shared_ptr<engine::Texture> net();
  // A strip of adverts for the boards, one after another along u.
  static std::shared_ptr<engine::Texture> adBoards();
};

}  // namespace art
