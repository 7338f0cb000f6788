#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/Sprite.h"

namespace football {

// The pre-match display of the opponent: the shield of the team stored under "Visit", looked at again
// every second, so a later change of the opponent shows within a second.
class AskVisitShield final : public engine::Behaviour {
 public:
  static constexpr float kRecheckSeconds = 1.0f;

  // Shield sprites named like their teams.
  std::vector<std::shared_ptr<engine::Sprite>> shields;

  void onStart() override;

 private:
  void showVisit();
};

}  // namespace football
