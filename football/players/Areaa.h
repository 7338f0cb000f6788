#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace football {

class CoreGame;
class GoalKeeperr;

// A marker in a penalty area that calls its keeper home when the keeper strays too far from it.
class Areaa final : public engine::Behaviour {
 public:
  // How far the keeper may go from the marker.
  static constexpr float kMaxDistance = 5.0f;

  Areaa() = default;
  Areaa(const Areaa&) = default;

  engine::Ref<GoalKeeperr> goalKeeper;
  // The director; the scene's one when left unset.
  engine::Ref<CoreGame> coreGame;

  void onStart() override;
  void onFrame() override;
};

}  // namespace football
