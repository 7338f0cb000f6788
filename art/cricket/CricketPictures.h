#pragma once

#include <memory>
#include <vector>

#include "engine/render/Sprite.h"

namespace art {

// The picture cards of the cricket set-up and competition screens, painted in code: rounded cards with
// a title in block letters over an emblem (balls for the difficulty, stumps for the overs, a cup for
// the competitions).
class CricketPictures {
 public:
  static constexpr int kWidth = 320;
  static constexpr int kHeight = 200;

  // Easy, medium and hard.
  static std::vector<std::shared_ptr<engine::Sprite>> difficulties();
  // One card per number of overs.
  static std::vector<std::shared_ptr<engine::Sprite>> overs(const std::vector<int>& counts);
  // The two world-cup carousels (0 and 1) and the two league carousels (0 and 1).
  static std::vector<std::shared_ptr<engine::Sprite>> worldCup(int carousel);
  static std::vector<std::shared_ptr<engine::Sprite>> league(int carousel);
};

}  // namespace art
