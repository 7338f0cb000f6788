#pragma once

#include <functional>
#include <string_view>

#include "engine/core/SceneList.h"

namespace engine {

// Runs the `turfmark` program: reads the command line, fills the scene list and drives the frame loop in
// a window called `title`. Returns the process exit code.
int runApplication(int argc, char** argv, std::string_view title,
                   const std::function<void(SceneList&)>& registerScenes);

}  // namespace engine
