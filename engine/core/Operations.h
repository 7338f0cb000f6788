#pragma once

#include <string_view>

#include "engine/core/Value.h"

namespace engine {

class GameObject;

// Which objects a named operation call reaches, starting from the one it is called on.
enum class OperationScope {
  Self,                // the object's own components
  SelfAndAncestors,    // the object and every parent up to the top
  SelfAndDescendants,  // the object and every active descendant
  ChildrenOnly,        // the direct children, not the object itself
  ParentOnly,          // the direct parent only
};

// Calls the reflected operation `name` on every component that has one within the scope; returns how many
// were called. An operation that takes no argument is called without the one given.
int callOperation(GameObject& object, std::string_view name, const Value& argument = {},
                  OperationScope scope = OperationScope::Self);

}  // namespace engine
