#pragma once

#include <string_view>

#include "engine/core/Color.h"

namespace art {

// The skin colour a team file's word for a player's skin names: "light", "dark", and a medium tone
// for anything else.
engine::Color skinTone(std::string_view word);

}  // namespace art
