#pragma once

#include "engine/core/World.h"

namespace scenes {

// The first scene: the age question on the first launch, then a short loading screen into the main menu.
void buildAgeGate(engine::World& world);

}  // namespace scenes
