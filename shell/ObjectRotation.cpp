/*
 * Adds the rotation v to its object on each fixed step, whatever the frame rate.
 */
#include "shell/ObjectRotation.h"

#include "engine/core/GameObject.h"

namespace shell {

void ObjectRotation::reflect(engine::TypeBuilder<ObjectRotation>& t) {
  t.base<engine::Behaviour>();
}

void ObjectRotation::onFixedStep() {
  gameObject().transform().rotate(v);
}

}  // namespace shell
