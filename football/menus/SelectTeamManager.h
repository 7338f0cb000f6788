#pragma once

#include "engine/core/Behaviour.h"

namespace football {

// A team selector of the menus. For now it carries only the competition's opponent counter, which the
// match director reads when a won match ends.
class SelectTeamManager : public engine::Behaviour {
 public:
  // The competition opponent counter: the index, in the team list, of the next competition opponent.
  // It starts at 1 when the application starts, survives scene loads and wraps from 7 back to 1.
  static inline int myIndex = 1;
  // The competition's last stage, the final: the counter never goes past the last team of the list.
  static constexpr int kLastStage = 6;
};

}  // namespace football
