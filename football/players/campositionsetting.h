#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace football {

class GoalKeeperr;

// A trigger volume that sends someone home: a volume tagged "rit" sends its keeper back to goal when
// the ball enters it; a volume tagged "boundry" sends any field player that enters it back to its place.
class campositionsetting final : public engine::Behaviour {
 public:
  static constexpr std::string_view kTagKeeperHome = "rit";
  static constexpr std::string_view kTagBoundary = "boundry";

  campositionsetting() = default;
  campositionsetting(const campositionsetting&) = default;

  // The keeper a "rit" volume sends home.
  engine::Ref<GoalKeeperr> goalKeeper;

  void onTriggerEnter(engine::Collider& other) override;

  // What the volume does when this object enters it; the trigger callback passes the collider's object.
  void entered(engine::GameObject& other);
};

}  // namespace football
