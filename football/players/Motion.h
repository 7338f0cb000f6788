#pragma once

#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"

namespace football {

// The game time the match's components step their movement by: this frame's, or the fixed step inside
// one.
float frameTime();

// Turns `t` about the vertical to look at `point`, staying upright. A point straight above or below
// (or on) it gives no direction, and leaves it as it is.
void faceHorizontally(engine::Transform& t, engine::Vector3 point);

}  // namespace football
