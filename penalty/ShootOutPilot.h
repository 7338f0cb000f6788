#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Vector2.h"
#include "penalty/ShotSwipe.h"

namespace penalty {

// Plays the human's side of the shoot-out with the commands a person has: it swipes to shoot (aimed
// somewhere round the goal, lifted and bent by chance, so that some shots miss; against a wall it picks
// an aim that goes past or over the figures it sees, though they may still jump into it) and, when the player
// keeps goal, holds the arrow keys to step the keeper toward the shot. Added when the run asks for
// autoplay.
class ShootOutPilot final : public engine::Behaviour {
 public:
  static constexpr std::int64_t kSwipeFinger = 9101;

  ShootOutPilot() = default;
  ShootOutPilot(const ShootOutPilot&) = default;

  // Tuning: how the pilot plays.
  float thinkSeconds = 1.2f;  // waits this long on a new spot before swiping
  float aimHalfWidth = 4.3f;  // aims up to this far to either side of the goal's middle
  float aimLow = 0.3f;        // and between these heights
  float aimHigh = 2.8f;
  float bendSpeed = 3.0f;         // a late sideways push of up to this many units a second
  float bendAfter = 0.2f;         // that long after the shot
  float reactionSeconds = 0.25f;  // the keeper starts to move this long after a computer kick
  float keeperTolerance = 0.25f;  // and stops within this far of the marker

  void onCreate() override;
  void onFrame() override;
  void onDestroy() override;

 private:
  void planSwipe();
  void keepGoal(float dt);
  void holdKey(int direction);

  ShotSwipe swipe_;
  float waited_ = 0.0f;
  bool computerKicked_ = false;
  float sinceKick_ = 0.0f;
  int heldDirection_ = 0;
  engine::SubscriptionToken shootToken_ = 0;
};

}  // namespace penalty
