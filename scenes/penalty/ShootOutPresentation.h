#pragma once

#include "scenes/penalty/ShootOutScene.h"

namespace scenes::shootout {

// The shoot-out's presentation: the camera director with its kick flight, the switch between the
// kicking and the keeping view, slow motion, and the sounds: effects and cues, the crowd and the
// referee's whistle before each kick, with their switches.
struct ShootOutPresentation {
  static void build(ShootOutScene& scene);
};

}  // namespace scenes::shootout
