#pragma once

#include "engine/core/SceneList.h"

namespace scenes {

// Puts every scene of the build into the scene list at its position.
void registerAll(engine::SceneList& list);

}  // namespace scenes
