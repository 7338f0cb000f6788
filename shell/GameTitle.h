#pragma once

#include <string_view>

namespace shell {

// The game's name as the window and the desktop show it.
inline constexpr std::string_view kGameTitle = "Turfmark League";

}  // namespace shell
