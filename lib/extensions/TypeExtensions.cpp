#include "lib/extensions/TypeExtensions.h"

#include <algorithm>

namespace lib {

bool Implements(const engine::TypeInfo& type, std::string_view name) {
  const auto& own = type.operations();
  return std::any_of(own.begin(), own.end(),
                     [&](const engine::OperationInfo& op) { return op.name == name; });
}

bool IsAssignableTo(const engine::TypeInfo& type, const engine::TypeInfo& test) {
  return type.isA(test);
}

}  // namespace lib

namespace lib {

std::vector<const engine::OperationInfo*> GetMethodsBySig(
    const engine::TypeInfo& type, const std::vector<engine::ValueKind>& parameterTypes) {
  std::vector<const engine::OperationInfo*> found;
  for (const engine::TypeInfo* t = &type; t; t = t->base()) {
    for (const engine::OperationInfo& op : t->operations()) {
      // Only the nearest operation of a name is the one a call reaches.
      if (type.findOperation(op.name) != &op) continue;
      const std::vector<engine::ValueKind> kinds = op.argument == engine::ValueKind::None
                                                       ? std::vector<engine::ValueKind>{}
                                                       : std::vector{op.argument};
      if (kinds == parameterTypes) found.push_back(&op);
    }
  }
  return found;
}

}  // namespace lib
