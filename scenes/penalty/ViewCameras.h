#pragma once

#include "scenes/penalty/ShootOutScene.h"

namespace scenes::shootout {

// The two cameras of a penalty scene, the kicking view (the main camera) and the keeping view, under
// one object that stays active while the scene plays, with the keeping view's aim and the role hints.
struct ViewCameras {
  static void build(ShootOutScene& scene);
};

}  // namespace scenes::shootout
