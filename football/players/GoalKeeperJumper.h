#pragma once

#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "football/match/CoreGame.h"
#include "football/players/GoalKeeperr.h"

namespace football {

// The trigger volume in front of a keeper (a child of it) that starts its diving saves: a fast ball
// that enters it heading for the goal, off to one side of the keeper, sends the keeper diving that way.
class GoalKeeperJumper final : public engine::Behaviour {
 public:
  using State = GoalKeeperr::GoalKeeper_State;

  // Balls slower than this are left to the catch.
  static constexpr float kDiveSpeedAbove = 6.0f;
  // A ball this close to the keeper's middle, sideways, is caught standing.
  static constexpr float kSideReach = 0.4f;
  // Below this height the dive is a low one.
  static constexpr float kLowDiveBelow = 1.0f;

  GoalKeeperJumper() = default;
  GoalKeeperJumper(const GoalKeeperJumper&) = default;

  // The keeper this volume belongs to; its parent's keeper when left unset.
  engine::Ref<GoalKeeperr> goalKeeper;

  // The sideways speed of a dive at the predicted ball point `p` (in the keeper's frame).
  static float diveSpeedFor(engine::Vector3 p, CoreGame::LevelOfDifficulty difficulty);
  // The dive for a ball at speed `ballSpeed` predicted at `p`; none for a slow ball, a keeper already
  // diving, an owned ball or a ball straight at the keeper.
  static std::optional<State> diveFor(engine::Vector3 p, float ballSpeed, bool diving, bool ballOwned);

  void onStart() override;
  void onTriggerEnter(engine::Collider& other) override;

  // What the volume does when the ball enters it; the trigger callback passes the ball's object.
  void ballEntered(engine::GameObject& ball);
};

}  // namespace football
