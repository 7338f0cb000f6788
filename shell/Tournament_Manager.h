#pragma once

#include "engine/core/Behaviour.h"

namespace shell {

// The age gate of the first scene. For now it carries only the competition flag, which the football
// match director reads when a won match ends to choose its end-screen buttons.
class Tournament_Manager : public engine::Behaviour {
 public:
  // True while the player is in the football competition, false for single matches. It lives only in
  // memory: false when the application starts, kept across scene loads.
  static inline bool Tournament = false;
};

}  // namespace shell
