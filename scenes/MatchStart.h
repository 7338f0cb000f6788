#pragma once

#include "engine/core/World.h"

namespace scenes {

// The pre-match ceremony ("matchstart"): both teams' shields face each other while the anthem plays,
// with a tip for the match; the walk-out follows when the anthem ends or the player skips it.
void buildMatchStart(engine::World& world);

}  // namespace scenes
