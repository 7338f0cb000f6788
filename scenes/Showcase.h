#pragma once

#include "engine/core/World.h"

namespace scenes {

// Every rendering feature in one view: lit meshes in several materials, a blended panel, a textured
// and a kit-coloured figure, sprites, 3D text, a trail, particles, debug lines and a screen canvas.
void buildShowcase(engine::World& world);

}  // namespace scenes
