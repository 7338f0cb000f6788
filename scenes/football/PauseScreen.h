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

// The corner of a pause screen built with its pause button: the pause and speed buttons with their keys,
// which a scene hides where there is nothing to pause. None when the scene shows its own button.
engine::GameObject* pauseCorner(shell::PauseScript& pause);

}  // namespace scenes::match
