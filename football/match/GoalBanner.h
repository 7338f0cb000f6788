#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace shell {
class PauseScript;
}  // namespace shell

namespace football {

class CoreGame;

// "GOAL!" over the celebration: which side scored and the new score, for as long as the players
// celebrate.
class GoalBanner final : public engine::Behaviour {
 public:
  // Scene inputs: the sides' names as the score board shows them.
  std::string localName;
  std::string visitName;
  engine::Ref<CoreGame> coreGame;               // found in the scene when unset
  engine::Ref<shell::PauseScript> pauseScript;  // found in the scene when unset

  // The banner's lines now; empty outside a celebration.
  std::vector<std::string> lines() const;

  void onStart() override;
  void onOverlay(engine::Overlay& overlay) override;
};

}  // namespace football
