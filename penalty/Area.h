#pragma once

namespace penalty {

// The zones of the goal a shot can go into. `None` is no zone: a miss, or no post touched.
enum class Area : int {
  Top = 0,
  Left = 1,
  Right = 2,
  Normal = 3,
  CornerLeft = 4,
  CornerRight = 5,
  None = 6,
};

// The zone's name as the trace writes it ("Top", "CornerLeft", ...).
const char* areaName(Area area);

}  // namespace penalty
