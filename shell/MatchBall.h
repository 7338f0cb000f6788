#pragma once

#include <memory>

#include "engine/render/Material.h"

namespace shell {

// The one material every match ball wears, in every scene of the run. Its main texture is the ball in
// use: the shop's Use button sets it, and each match ball shows it the moment it changes.
class MatchBall {
 public:
  // Made on first use with the first ball of the catalogue.
  static const std::shared_ptr<engine::Material>& material();
};

}  // namespace shell
