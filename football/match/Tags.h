#pragma once

#include <string_view>

#include "engine/core/GameObject.h"

// The scene tags the football components find each other by, written exactly as the scene sets them.
namespace football {

// Each field player of the local (human) team.
inline constexpr std::string_view kTagPlayerTeam1 = "PlayerTeam1";
// Each field player of the visiting (computer) team.
inline constexpr std::string_view kTagOponentTeam = "OponentTeam";
// The local team's goalkeeper.
inline constexpr std::string_view kTagGoalKeeper = "GoalKeeper";
// The visiting team's goalkeeper.
inline constexpr std::string_view kTagGoalKeeperOpponent = "GoalKeeper_Opponent";
// The ball.
inline constexpr std::string_view kTagBall = "Ball";
// The ball's shadow on the grass.
inline constexpr std::string_view kTagShadowBall = "ShadowBall";
// The marker under the human's selected player.
inline constexpr std::string_view kTagPlayerSelected = "PlayerSelected";
// The on-screen stick.
inline constexpr std::string_view kTagJoystick = "joystick";
// The goal-line trigger behind the visiting team's goal; the other goal line carries any other tag.
inline constexpr std::string_view kTagCornerOponent = "Corner_Oponent";
// Stadium geometry the ball and the players can hit.
inline constexpr std::string_view kTagScenary = "Scenary";

// True for a field player of either team.
inline bool isFieldPlayer(const engine::GameObject& object) {
  return object.compareTag(kTagPlayerTeam1) || object.compareTag(kTagOponentTeam);
}

}  // namespace football
