/*
 * Turns a stored preference text into a loaded team file. The stored text is weighed against the
 * key's default, then the chosen name becomes a resource path whose text, if found, is parsed into
 * a sheet.
 */
#include "football/match/TeamFile.h"

#include <cassert>

#include "engine/platform/PreferenceStore.h"
#include "engine/platform/Resources.h"

namespace football {

const char* TeamFile::defaultTeam(std::string_view key) {
  assert((key == kLocalKey || key == kVisitKey) && "a team is stored under \"Local\" or \"Visit\"");
  return key == kLocalKey ? kDefaultLocalTeam : kDefaultVisitTeam;
}

TeamFile TeamFile::resolve(std::string_view key, const std::string& stored) {
  const bool chosen = engine::PreferenceStore::global().hasKey(std::string(key));
  // A key that was never stored is no refusal: the flag is raised only for a present text such as
  // "a/b", and the default plays in both cases.
  const bool refused = chosen && !TeamSheet::isPlainTeamName(stored);
  TeamFile file = ofTeam(chosen && !refused ? stored : defaultTeam(key));
  file.storedTextRefused = refused;
  return file;
}

TeamFile TeamFile::ofTeam(const std::string& team) {
  assert(TeamSheet::isPlainTeamName(team) && "a team file is named by a plain team name");
  TeamFile file;
  file.team = team;
  file.resource = "Teams/" + file.team;
  engine::Resources& resources = engine::Resources::global();
  // The sheet stays empty when nothing is located or loaded; a damaged file still yields one, with
  // its fault set.
  if (resources.locate(file.resource)) {
    if (const std::optional<std::string> text = resources.loadText(file.resource)) {
      file.sheet = TeamSheet::read(*text);
    }
  }
  return file;
}

TeamFile TeamFile::stored(std::string_view key) {
  return resolve(key, engine::PreferenceStore::global().getString(std::string(key)));
}

}  // namespace football
