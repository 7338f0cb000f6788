#pragma once

#include <string>

namespace cricket {

// One batter of a team's batting order.
struct Player1 {
  std::string name;
  // Dismissed in the current innings.
  bool isOut = false;
};

}  // namespace cricket
