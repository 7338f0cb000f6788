#pragma once

#include "engine/core/World.h"

namespace scenes::match {

// The match's pause button with its pause menu (resume, restart, home) and the fast-forward buttons,
// over the match screen. Escape or P pauses and resumes.
void buildPauseScreen(engine::World& world);

}  // namespace scenes::match
