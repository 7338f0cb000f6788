#include "lib/serialisation/CopyState.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace lib {

void CopyState(engine::Component* dest, const engine::Component* source, bool position, bool rotation,
               bool scale, bool parent) {
  if (!dest) {
    engine::log::error("Null destination");
    return;
  }
  if (!source) {
    engine::log::error("Null source");
    return;
  }
  engine::Transform& to = dest->transform();
  const engine::Transform& from = source->transform();
  if (position) to.setPosition(from.position());
  if (rotation) to.setRotation(from.rotation());
  if (scale) {
    // A local scale means something only below a parent: take source's under source's parent, then
    // go back to dest's own parent keeping the world placement that gives.
    engine::Transform* ownParent = to.parent();
    to.setParent(from.parent(), true);
    to.setLocalScale(from.localScale());
    to.setParent(ownParent, true);
  }
  if (parent) to.setParent(from.parent(), true);
}

void CopyAndParentTo(engine::Component* child, engine::Component* parent, bool position, bool rotation,
                     bool scale) {
  if (!child) throw std::invalid_argument("Null child");
  if (!parent) throw std::invalid_argument("Null parent");
  CopyState(child, parent, position, rotation, scale, false);
  child->transform().setParent(&parent->transform(), true);
}

}  // namespace lib
