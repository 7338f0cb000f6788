#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"

namespace engine {
class Transform;
}  // namespace engine

namespace penalty {

// On the ball the player sees: it sits on the physics ball until the kicker's foot meets it, then chases
// it, slowly at first and closing fully within about two seconds, so the ball leaves with the foot and
// not with the swipe. While it chases, the camera director flies the camera.
class My_ballkick final : public engine::Behaviour {
 public:
  static constexpr float kStartFactor = 0.1f;
  // Added to the chase factor each frame: from 0.1 to 1 in 135 frames.
  static constexpr float kFactorStep = 0.0067f;
  static constexpr float kSnapDelay = 0.005f;

  static void reflect(engine::TypeBuilder<My_ballkick>& t);

  // The kicker's foot has met the ball this turn.
  static inline bool kick = false;
  // The share of the gap to the physics ball closed each frame.
  static inline float factor = kStartFactor;

  My_ballkick() = default;
  My_ballkick(const My_ballkick&) = default;

  engine::Ref<engine::Transform> football;
  engine::Vector3 oldPos;

  // Puts the ball back on the physics ball a moment from now.
  void resetBall();
  // Starts the scene again for a new kick.
  void Myreset();

  void onCreate() override;
  void onStart() override;
  void onFrame() override;
  void onDestroy() override;

 private:
  engine::Routine snap();
  // A new turn: the ball waits for the next kick on the new spot.
  void newTurn();

  engine::SubscriptionToken turnToken_ = 0;
};

}  // namespace penalty
