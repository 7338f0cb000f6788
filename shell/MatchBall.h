#pragma once

#include <cstddef>
#include <memory>

#include "engine/render/Material.h"

namespace shell {

// The one material every match ball wears, in every scene of the run. Its main texture is the ball in
// use: the shop's Use button sets it, and each match ball shows it the moment it changes.
class MatchBall {
 public:
  // Made on first use with the starting ball.
  static const std::shared_ptr<engine::Material>& material();
  // The catalogue position of the ball a run starts with: the one the player last chose to use, when
  // it is a ball of the catalogue the player owns; else the first.
  static std::size_t startingBall();
};

}  // namespace shell
