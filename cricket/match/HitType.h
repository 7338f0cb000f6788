#pragma once

#include <cstdint>
#include <string_view>

namespace cricket {

// The strokes a swing can play, each with its own flight; NONE plays nothing. The first word of a name
// is what the stroke scores.
enum class HitType : std::int32_t {
  sixRightBack = 0,
  sixLeftBack = 1,
  sixRightFront = 2,
  sixLeftFront = 3,
  fourRightWall = 4,
  fourLeftWall = 5,
  threeRight = 6,
  threeLeft = 7,
  twoRightFielder = 8,
  twoLeftFielder = 9,
  outLeft = 10,
  outRight = 11,
  outRight2 = 12,
  outLeft2 = 13,
  NONE = 14,
};

// Number of strokes that have a flight (every type but NONE).
inline constexpr int kHitTypesWithFlight = 14;

// What a stroke scores, read from the first word of its name.
enum class StrokeOutcome { Six, Four, Three, Two, Out, Nothing };

StrokeOutcome OutcomeOf(HitType type);
// The type's own name, as the trace shows it.
std::string_view HitTypeName(HitType type);

}  // namespace cricket
