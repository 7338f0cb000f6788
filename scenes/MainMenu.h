#pragma once

#include "engine/core/World.h"

namespace scenes {

// The main menu: the ways to play, the coins and the ball shop, settings, the featured carousel and the
// outside pages.
void buildMainMenu(engine::World& world);

}  // namespace scenes
