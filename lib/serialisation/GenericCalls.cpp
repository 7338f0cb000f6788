/*
 * Finds a generic operation by name in a type's reflection data and invokes it with type arguments
 * and parameters chosen at run time. In both functions a failed lookup gives an empty std::any
 * instead of an exception.
 */
#include "lib/serialisation/GenericCalls.h"

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace lib {

std::any callGenericMethod(const engine::TypeInfo& type, void* self, std::string_view methodName,
                           std::vector<std::any> parameters,
                           const std::vector<const engine::TypeInfo*>& types) {
  const engine::GenericOperationInfo* operation = type.findGenericOperation(methodName);
  if (!operation) {
    engine::log::warning(fmt::format("Couldn't match method {} on {}", methodName, type.name()));
    return {};
  }
  return operation->invoke(self, types, parameters);
}

std::any CallGenericExtensionMethod(const engine::TypeInfo& methodSource, std::string_view methodName,
                                    std::vector<std::any> parameters,
                                    const std::vector<const engine::TypeInfo*>& types) {
  const engine::GenericOperationInfo* operation = methodSource.findGenericOperation(methodName);
  if (!operation) return {};
  // A static operation has no object to run on, hence the null self; whatever it works on has to
  // come in parameters.
  return operation->invoke(nullptr, types, parameters);
}

}  // namespace lib
