#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "football/match/TeamKit.h"

namespace football {

// The menus' pictures of the national teams, made once per run from each team file read once: the
// shields, each sprite named exactly like its team, and the kit textures "Textures/player_<team>_texture"
// in the resource registry (Spain's too, a kit the showcase wears though no team file names it).
class NationalKits {
 public:
  // The shields of TeamList, in its order.
  static const std::vector<std::shared_ptr<engine::Sprite>>& shields();
  // The shield named like `team`; null for a name that is not a team of the list.
  static std::shared_ptr<engine::Sprite> shield(std::string_view team);
  // The kit a team's file gives; a plain kit for a name outside the list.
  static TeamKit kitOf(std::string_view team);
  // "Textures/player_" + team + "_texture".
  static std::string kitTexturePath(std::string_view team);
  // The kit texture of a team of the list or of Spain, from the registry; null for any other name, so a
  // stored text never names a resource of its own.
  static std::shared_ptr<engine::Texture> kitTexture(std::string_view team);
  // The kit texture the visiting team of the list plays in against `home`: its own, or its change kit
  // when its shirts would be mistaken for the home team's, as the match dresses it. Null for a visiting
  // name outside the list.
  static std::shared_ptr<engine::Texture> visitingKitTexture(std::string_view home, std::string_view visit);
  // Puts every kit texture (each team's own and its change kit) in the resource registry; later calls
  // do nothing.
  static void registerKitTextures();
};

}  // namespace football
