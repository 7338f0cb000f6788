#pragma once

namespace engine {
class World;
}

namespace football {

// True while something covers the match: the pause menu, or a full-screen card (an advert) over the
// whole screen. The match's on-screen controls step aside then rather than show through it.
bool controlsCovered(const engine::World& world);

}  // namespace football
