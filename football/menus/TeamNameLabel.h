#pragma once

#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"

namespace football {

// Shows on its text the name of the team stored under a key ("Local" or "Visit"), as players know it.
class TeamNameLabel final : public engine::Behaviour {
 public:
  std::string key;

  // The name a team of the list is shown by: its stored name, but "USA" for "EEUU".
  static std::string displayName(std::string_view team);

  void onLateFrame() override;
};

}  // namespace football
