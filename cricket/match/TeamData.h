#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cricket/match/Team.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace cricket {

// The cricket teams of the scene, read from a line-based team file when the component is created.
// A team's index in `teams` is its identity everywhere: team choice, tournament pools, brackets.
//
// The file: a line starting with "#" starts a team ("#Northern Stars/NST" gives the short name after the
// "/", else the first three letters in capitals); the lines after it, tested in this order, set
// "Skill-75", "Sleeve-r,g,b", "Skin-r,g,b" or "Jersey-r,g,b" (which also sets a sleeve not yet given),
// or add a player ("V.Kohli", from one character before the first "."); other lines are ignored.
class TeamData final : public engine::Behaviour {
 public:
  // The scene's team list, set when the component is created.
  static inline engine::Ref<TeamData> single;

  // The team file, as a resource path.
  std::string readFrom = "CricketTeams";
  std::vector<Team> teams;

  // The teams of a team file's text, in file order. A line that breaks the format (a team's line
  // before any team, a bad number, too few colour parts, a player line with nothing before its ".")
  // is skipped with one logged message, and reading goes on.
  static std::vector<Team> ReadTeams(std::string_view text);
  // A decimal integer, blanks around it allowed; empty when the text is not one.
  static std::optional<int> Parse(std::string_view text);
  // The team at this index of the scene's list; null when there is no such team.
  static const Team* teamAt(int index);

  void onCreate() override;
};

}  // namespace cricket
