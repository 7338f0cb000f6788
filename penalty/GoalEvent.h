#pragma once

#include "engine/core/Event.h"
#include "penalty/Area.h"

namespace penalty {

// The shot-finished event: whether the shot was a goal, and the zone of the goal it went into.
using GoalEvent = engine::Event<bool, Area>;

}  // namespace penalty
