#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/Sprite.h"

namespace football {

// The pre-match display of the player's team: the shield of the team stored under "Local".
class AskLocalShield final : public engine::Behaviour {
 public:
  // Shield sprites named like their teams.
  std::vector<std::shared_ptr<engine::Sprite>> shields;

  void onStart() override;
};

}  // namespace football
