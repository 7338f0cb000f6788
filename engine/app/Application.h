#pragma once

#include <functional>

#include "engine/core/SceneList.h"

namespace engine {

// Runs the `turfmark` program: reads the command line, fills the scene list and drives the frame loop.
// Returns the process exit code.
int runApplication(int argc, char** argv, const std::function<void(SceneList&)>& registerScenes);

}  // namespace engine
