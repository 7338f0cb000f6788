/*
 * Draws a new world x for its object from the shared random generator and logs the object's name;
 * reflect registers randomPOs by name, so it can be run as an operation.
 */
#include "penalty/randomise_position.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"

namespace penalty {

void randomise_position::reflect(engine::TypeBuilder<randomise_position>& t) {
  t.base<engine::Behaviour>().operation("randomPOs", &randomise_position::randomPOs);
}

void randomise_position::randomPOs() {
  engine::Vector3 at = transform().position();
  at.x = engine::Random::global().range(kMinX, kMaxX);
  transform().setPosition(at);
  engine::log::info(gameObject().name());
}

}  // namespace penalty
