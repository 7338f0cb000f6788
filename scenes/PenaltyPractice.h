#pragma once

#include "engine/core/World.h"

namespace scenes {

// "6.SimpleSoundLogic": free practice at the shoot-out's goal, kick after kick.
void buildPenaltyPractice(engine::World& world);

}  // namespace scenes
