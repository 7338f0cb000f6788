#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/Sprite.h"

namespace football {

// Shows the player's own team's shield (the one stored under "Local") on its image.
class ShowMyTeam final : public engine::Behaviour {
 public:
  // Shield sprites named like their teams.
  std::vector<std::shared_ptr<engine::Sprite>> shields;

  void onStart() override;
};

}  // namespace football
