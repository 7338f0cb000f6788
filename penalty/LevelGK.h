#pragma once

namespace penalty {

// One difficulty level of the penalty keeper. `_responsive` is carried with the level but nothing
// reads it.
struct LevelGK {
  float _responsive = 0.0f;
  float _moveSpeed = 0.0f;
  float _flyDistance = 0.0f;

  LevelGK() = default;
  // The arguments come in the level table's order: responsive, fly distance, move speed.
  constexpr LevelGK(float responsive, float flyDistance, float moveSpeed)
      : _responsive(responsive), _moveSpeed(moveSpeed), _flyDistance(flyDistance) {}
};

}  // namespace penalty
