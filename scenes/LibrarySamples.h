#pragma once

#include "engine/core/World.h"

namespace scenes {

// The utility library at work: a 3D menu of pressable buttons driven by touch, mouse and arrow keys that
// launches pooled effects and switches between English and Spanish, a nine-slice panel being resized, a
// scrolling strip, debug arrows and the profiler's table.
void buildLibrarySamples(engine::World& world);

}  // namespace scenes
