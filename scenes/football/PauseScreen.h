#pragma once

#include <string_view>

#include "engine/core/World.h"
#include "shell/PauseScript.h"
#include "shell/SceneFlow.h"

namespace scenes::match {

// Who shows the button that pauses: the pause screen, in its top-left corner with the fast-forward
// buttons beside it and Escape or P as its keys, or the scene itself, from the returned script.
enum class PauseButton { InCorner, ByScene };

// The pause menu (resume, restart, home) over the play screen, with its pause button unless the scene
// shows its own. Restart loads `restartScene` afresh.
shell::PauseScript& buildPauseScreen(engine::World& world,
                                     std::string_view restartScene = shell::SceneFlow::kFootballMatch,
                                     PauseButton button = PauseButton::InCorner);

}  // namespace scenes::match
