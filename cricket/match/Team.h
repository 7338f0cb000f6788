#pragma once

#include <string>
#include <vector>

#include "cricket/match/Player1.h"
#include "engine/core/Color.h"

namespace cricket {

// A cricket team as the team file describes it. Its index in the team list is its identity in the
// match, the team chooser and the tournament.
struct Team {
  std::string name;
  // The abbreviation on the scoreboard.
  std::string shortName;
  // Chance in percent, per draw, that the team qualifies from its tournament pool.
  int skill = 100;
  engine::Color jersey = engine::Color(0, 0, 0, 0);
  engine::Color sleeve = engine::Color(0, 0, 0, 0);
  engine::Color skin = engine::Color::white();
  // The batting order.
  std::vector<Player1> players;
};

}  // namespace cricket
