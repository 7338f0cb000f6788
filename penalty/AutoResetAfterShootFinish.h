#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "penalty/Area.h"

namespace penalty {

// Free practice: a moment after each shot has been decided, the next kick is set up by itself, from a new
// random spot or from the same one. A turn that something else sets up first is not set up twice.
class AutoResetAfterShootFinish final : public engine::Behaviour {
 public:
  AutoResetAfterShootFinish() = default;
  AutoResetAfterShootFinish(const AutoResetAfterShootFinish&) = default;

  // Seconds between the decision of a shot and the next kick's set-up.
  float resetAfter = 1.5f;
  // The tuning panel's wall switch: practice kicks are taken over the wall while it is on. Without a
  // panel it stays off.
  bool wallSwitch = false;

  bool RandomNewPos() const { return _randomNewPos; }
  void setRandomNewPos(bool value) { _randomNewPos = value; }

  void OnShootFinished(bool isGoal, Area area);
  void OnNewTurn();

  void onStart() override;
  void onDestroy() override;

 private:
  void setUpNextKick();

  bool _randomNewPos = false;
  engine::SubscriptionToken finishToken_ = 0;
  engine::SubscriptionToken turnToken_ = 0;
};

}  // namespace penalty
