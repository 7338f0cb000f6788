#pragma once

#include <array>
#include <string_view>

namespace football {

// The national teams the selectors offer, in the order they page through them. A team is known
// everywhere by its name: the stored choice, its team file, its shield and its kit texture.
struct TeamList {
  static constexpr std::array<std::string_view, 7> kTeams = {"France", "England", "Brazil", "Argentina",
                                                             "Italy",  "EEUU",    "Germany"};
  static constexpr int kLast = static_cast<int>(kTeams.size()) - 1;

  // The position of a team in the list; -1 for a name outside it.
  static constexpr int indexOf(std::string_view name) {
    for (int i = 0; i <= kLast; ++i) {
      if (kTeams[static_cast<std::size_t>(i)] == name) return i;
    }
    return -1;
  }
};

}  // namespace football
