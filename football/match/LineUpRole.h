#pragma once

#include <optional>
#include <string_view>

#include "football/players/Player.h"

namespace football {

// The role a team file's line-up entry names by its type word ("Defender", "Middler", "Striker");
// empty for any other word, which leaves a player's role as it was.
std::optional<Player::TypePlayer> lineUpRole(std::string_view type);

}  // namespace football
