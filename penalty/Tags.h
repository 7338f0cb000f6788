#pragma once

namespace penalty {

// The scene tags the shoot-out reads, exactly as the scenes write them.
inline constexpr const char* kTagBall = "Ball";
// The keepers and the kickers.
inline constexpr const char* kTagPlayer = "Player";
inline constexpr const char* kTagObstacle = "Obstacle";
inline constexpr const char* kTagNet = "Net";
inline constexpr const char* kTagWall = "Wall";

}  // namespace penalty
