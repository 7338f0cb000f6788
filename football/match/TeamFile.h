#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "football/match/TeamSheet.h"

namespace football {

// The team file one side plays from, as the menus chose it under "Local" or "Visit": the team's name,
// its resource path and the sheet read from it. The match scene dresses and places the players from it,
// the director sets up its line-ups from it; both resolve the choice here, the one place that knows the
// default teams and keeps stored texts out of resource paths.
struct TeamFile {
  static constexpr const char* kLocalKey = "Local";
  static constexpr const char* kVisitKey = "Visit";
  // The teams when none was chosen.
  static constexpr const char* kDefaultLocalTeam = "EEUU";
  static constexpr const char* kDefaultVisitTeam = "Germany";

  std::string team;
  // "Teams/<team>".
  std::string resource;
  // The file's sheet; empty when no file has that name.
  std::optional<TeamSheet> sheet;
  // True when a text was stored under the key but it is not a plain team name, so the default plays.
  bool storedTextRefused = false;

  // The team for `key` whose stored text is `stored`: the key's default team when nothing is stored
  // under it, and also when the text is not a plain team name, since it becomes part of a resource path.
  static TeamFile resolve(std::string_view key, const std::string& stored);
  // The file of a team known by its plain name (one of the list the menus offer).
  static TeamFile ofTeam(const std::string& team);
  // The same for what the preference store holds under `key` now.
  static TeamFile stored(std::string_view key);
  // The default team of a key.
  static const char* defaultTeam(std::string_view key);
};

}  // namespace football
