#pragma once

namespace lib {

// A float interval.
struct FloatRange {
  float min = 0.0f;
  float max = 0.0f;

  constexpr FloatRange() = default;
  constexpr FloatRange(float minIn, float maxIn) : min(minIn), max(maxIn) {}
};

}  // namespace lib
