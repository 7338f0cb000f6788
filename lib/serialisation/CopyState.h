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

}  // namespace lib
