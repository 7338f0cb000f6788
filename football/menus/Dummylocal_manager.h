#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/Sprite.h"

namespace football {

// Shows the competition's next opponent's shield on its image, every frame.
class Dummylocal_manager final : public engine::Behaviour {
 public:
  // Shield sprites named like their teams.
  std::vector<std::shared_ptr<engine::Sprite>> shields;

  void onStart() override;
  void onFrame() override;

 private:
  void showOpponent();
};

}  // namespace football
