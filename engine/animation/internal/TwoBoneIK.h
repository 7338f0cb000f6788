#pragma once

#include "engine/core/Transform.h"

namespace engine {

// Turns a two-bone limb (upper, middle, end joints) so that its end reaches `target`, or points at it when
// it is out of reach. The middle joint bends in the plane the limb already lies in; a straight limb bends
// its end toward the upper bone's forward side.
void solveTwoBoneIK(Transform& upper, Transform& middle, Transform& end, Vector3 target);

}  // namespace engine
