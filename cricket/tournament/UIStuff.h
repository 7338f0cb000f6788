#pragma once

#include <array>

#include "cricket/tournament/BracketUI.h"

namespace cricket {

// The knockout displays of the tournament board.
struct UIStuff {
  std::array<BracketUI, 4> quarterFinalBrackets;
  std::array<BracketUI, 2> semiFinalBrackets;
  BracketUI finalBracket;
};

}  // namespace cricket
