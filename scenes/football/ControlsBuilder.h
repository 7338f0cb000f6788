#pragma once

#include "scenes/football/MatchScene.h"

namespace scenes::match {

// The on-screen controls under one object named "DualJoysticks" (hidden by the director at the final
// whistle): the stick on the left ("joystick") and the pass and shoot buttons on the right, each
// drawn from textures painted here. Needs the ball.
void buildControls(MatchScene& scene);

}  // namespace scenes::match
