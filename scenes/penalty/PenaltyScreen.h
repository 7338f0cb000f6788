#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace scenes::shootout {

// The screen layer of a penalty scene: a canvas laid out for 1280 x 720 that scales with the window.
struct PenaltyScreen {
  static engine::GameObject& canvas(engine::World& world, std::string name);
};

}  // namespace scenes::shootout
