#pragma once

#include "engine/core/World.h"

namespace scenes::menus {

// What every menu scene starts with: the ad service (kept across scenes from the first one on), its
// set-up, a camera behind the screens and the menus' own buttons and click sound.
void buildServices(engine::World& world);

}  // namespace scenes::menus
