#pragma once

namespace engine {
class Component;
}

namespace lib {

// Copies the chosen parts of source's transform onto dest's: world position, world rotation, the scale
// as seen from source's parent, and the parent itself (keeping dest's world placement). A missing dest
// or source is logged as the error "Null destination" or "Null source" and nothing changes.
void CopyState(engine::Component* dest, const engine::Component* source, bool position, bool rotation,
               bool scale, bool parent);

// Puts `child` under `parent`'s object after taking the chosen parts of its placement (CopyState
// without the parent step), keeping the world placement that gives. A missing child or parent fails
// with std::invalid_argument "Null child" or "Null parent".
void CopyAndParentTo(engine::Component* child, engine::Component* parent, bool position, bool rotation,
                     bool scale);

}  // namespace lib
