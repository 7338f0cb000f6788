#pragma once

#include <string_view>

#include "engine/core/World.h"
#include "shell/SceneFlow.h"

namespace scenes::match {

// The match's pause button with its pause menu (resume, restart, home) and the fast-forward buttons,
// over the match screen. Escape or P pauses and resumes. Restart loads `restartScene` afresh.
void buildPauseScreen(engine::World& world, std::string_view restartScene = shell::SceneFlow::kFootballMatch);

}  // namespace scenes::match
