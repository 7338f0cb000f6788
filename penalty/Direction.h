#pragma once

namespace penalty {

// The side of the goal a computer shot aims at: `Right` at positive x, `Left` at negative x, `Both`
// one of the two with equal chance for each shot.
enum class Direction : int { Left = 0, Right = 1, Both = 2 };

}  // namespace penalty
