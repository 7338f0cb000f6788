/*
 * Turns a stroke type into its name and reads the outcome from how that name starts, so the name
 * table also decides the scoring.
 */
#include "cricket/match/HitType.h"

#include <array>

namespace cricket {

namespace {

// The enum's value is the index, so the order must match: fourLeftWall is 5 and stands sixth.
constexpr std::array<std::string_view, kHitTypesWithFlight + 1> kNames = {
    "sixRightBack", "sixLeftBack", "sixRightFront", "sixLeftFront",    "fourRightWall",
    "fourLeftWall", "threeRight",  "threeLeft",     "twoRightFielder", "twoLeftFielder",
    "outLeft",      "outRight",    "outRight2",     "outLeft2",        "NONE",
};

}  // namespace

std::string_view HitTypeName(HitType type) {
  const auto index = std::size_t(type);
  // A negative value becomes a huge index here and so also gives NONE.
  return index < kNames.size() ? kNames[index] : kNames.back();
}

StrokeOutcome OutcomeOf(HitType type) {
  const std::string_view name = HitTypeName(type);
  if (name.starts_with("six")) return StrokeOutcome::Six;
  if (name.starts_with("four")) return StrokeOutcome::Four;
  if (name.starts_with("three")) return StrokeOutcome::Three;
  if (name.starts_with("two")) return StrokeOutcome::Two;
  if (name.starts_with("out")) return StrokeOutcome::Out;
  return StrokeOutcome::Nothing;
}

}  // namespace cricket
