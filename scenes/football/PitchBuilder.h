#pragma once

#include "scenes/football/MatchScene.h"

namespace scenes::match {

// The stadium and what the ball and the players bump into: the ground, the posts, bars and nets of both
// goals and the advertising boards (tagged "Scenary"), with walls behind the boards that keep the ball
// in the bowl; the centre spot. Records the centre and the goals' frames in the scene.
void buildPitch(MatchScene& scene);

}  // namespace scenes::match
