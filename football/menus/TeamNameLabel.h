#pragma once

#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"

namespace football {

// Shows on its text the name of the team stored under a key ("Local" or "Visit"), as players know it,
// in the text's own size or smaller, so that a long name still fits on one line across the element.
class TeamNameLabel final : public engine::Behaviour {
 public:
  std::string key;

  // The name a team of the list is shown by: its stored name, but "USA" for "EEUU".
  static std::string displayName(std::string_view team);

  void onLateFrame() override;

 private:
  std::string shown_;
  // The text's size as the screen set it: the size short names show at.
  int fullSize_ = 0;
};

}  // namespace football
