#pragma once

#include "engine/core/Behaviour.h"

namespace football {

// Marks the difficulty choice of the menus; the choosing itself is DifficultyChoice's.
class LevelOfDifficulty final : public engine::Behaviour {};

}  // namespace football
