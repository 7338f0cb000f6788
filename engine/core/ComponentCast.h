#pragma once

#include <type_traits>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

// dynamic_cast for components, answered once per concrete type and then remembered. Looking for one
// kind of component among an object's components is done many times a frame, and a failed standard
// cast compares type names all along the hierarchy each time. Interfaces that are not components go
// through the standard cast.
template <class T>
T* componentCast(Component* component) {
  if (!component) return nullptr;
  if constexpr (std::is_base_of_v<Component, T>) {
    struct Answer {
      const TypeInfo* type;
      bool matches;
    };
    static std::vector<Answer> answers;
    const TypeInfo* type = component->hasTypeInfo() ? &component->typeInfo() : nullptr;
    if (!type) return dynamic_cast<T*>(component);
    for (const Answer& answer : answers) {
      if (answer.type == type) return answer.matches ? static_cast<T*>(component) : nullptr;
    }
    T* cast = dynamic_cast<T*>(component);
    answers.push_back({type, cast != nullptr});
    return cast;
  } else {
    return dynamic_cast<T*>(component);
  }
}

}  // namespace engine
