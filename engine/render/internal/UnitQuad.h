#pragma once

#include "engine/render/Mesh.h"

namespace engine {

// A square from (0, 0) to (1, 1) in the xy plane with matching texture coordinates, facing -z: sprites
// and text scale and place it with their model matrix.
const Mesh& unitQuad();

}  // namespace engine
