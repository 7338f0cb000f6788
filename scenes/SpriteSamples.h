#pragma once

#include "engine/core/World.h"

namespace scenes {

// Sprite animation at work: a ball for every way an animation can end, dust raised by frame messages,
// a tiled wave strip, and balls dropped again and again by a routine on the library's host.
void buildSpriteSamples(engine::World& world);

}  // namespace scenes
