#pragma once

namespace engine {

// Where text sits in its rectangle or around its anchor point: nine ways, by row (upper, middle, lower) and
// column.
enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

}  // namespace engine
