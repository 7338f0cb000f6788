/*
 * Stores box sizes with negative edges raised to zero, so (-1, 2, 3) becomes (0, 2, 3).
 */
#include "engine/physics/BoxCollider.h"

#include "engine/core/Log.h"

namespace engine {

void BoxCollider::setSize(Vector3 size) {
  if (size.x < 0.0f || size.y < 0.0f || size.z < 0.0f)
    log::warning("BoxCollider: negative sizes are taken as 0");
  changeShape(size_, Vector3::max(size, Vector3::zero()));
}

}  // namespace engine
