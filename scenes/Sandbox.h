#pragma once

#include "engine/core/World.h"

namespace scenes {

// A small scene that exercises the runtime: objects in a hierarchy, a routine and a scene reload.
void buildSandbox(engine::World& world);

}  // namespace scenes
