#pragma once

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace art {

// The football stadium, built from code: the striped pitch with its markings, two goals with posts, bar
// and a see-through net, advertising boards, four stands of seats filled with a crowd in the two
// teams' colours, roofs, floodlights, a sky and the sun. Every size comes from PitchDimensions.
class Stadium {
 public:
  // The names of the pieces under the root, for scenes that add colliders or triggers to them.
  static constexpr const char* kRootName = "Stadium";
  static constexpr const char* kPitchName = "Pitch";
  static constexpr const char* kGoalNorthName = "Goal North";  // at +z
  static constexpr const char* kGoalSouthName = "Goal South";  // at -z
  static constexpr const char* kNetName = "Net";               // under each goal
  static constexpr const char* kBoardsName = "Advertising boards";

  // Builds the stadium under one root object and sets the sky and the ambient light; `home` and `away`
  // are the shirt colours of the crowd's two halves.
  static engine::GameObject& build(engine::World& world, engine::Color home, engine::Color away);
};

}  // namespace art
