#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "penalty/Area.h"
#include "penalty/SOUND_NAME.h"

namespace penalty {

// The shoot-out's sound cues: the keeper's gloves on the ball, the crowd's groan at a miss and the net and
// cheer of a goal, brighter for a goal in a corner or under the bar.
class SimpleSoundLogic final : public engine::Behaviour {
 public:
  SimpleSoundLogic() = default;
  SimpleSoundLogic(const SimpleSoundLogic&) = default;

  // The sound of a decided shot.
  static SOUND_NAME soundOfShot(bool isGoal, Area area);

  void onStart() override;
  void onDestroy() override;

 private:
  engine::SubscriptionToken keeperToken_ = 0;
  engine::SubscriptionToken finishToken_ = 0;
};

}  // namespace penalty
