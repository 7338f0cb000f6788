#include "lib/extensions/TypeExtensions.h"

#include "engine/core/Reflection.h"

namespace lib {

bool Implements(const engine::TypeInfo& type, std::string_view name) {
  const engine::OperationInfo* found = type.findOperation(name);
  // findOperation also looks through the bases: a base's operation is not the type's own.
  return found != nullptr && (type.base() == nullptr || type.base()->findOperation(name) != found);
}

bool IsAssignableTo(const engine::TypeInfo& type, const engine::TypeInfo& test) {
  return type.isA(test);
}

}  // namespace lib
