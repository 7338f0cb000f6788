#pragma once

#include <any>
#include <string_view>
#include <vector>

#include "engine/core/Reflection.h"

namespace lib {

// Calls the first generic operation named methodName of a type on the value at `self`, with type
// arguments and parameters known only at run time. Nothing, logged as "Couldn't match method <name> on
// <type>", when the type has no such operation.
std::any callGenericMethod(const engine::TypeInfo& type, void* self, std::string_view methodName,
                           std::vector<std::any> parameters,
                           const std::vector<const engine::TypeInfo*>& types);

// The same on o, by the reflected type T.
template <class T>
std::any CallGenericMethod(T& o, std::string_view methodName, std::vector<std::any> parameters,
                           const std::vector<const engine::TypeInfo*>& types) {
  return callGenericMethod(engine::Reflection::typeOf<T>(), &o, methodName, std::move(parameters), types);
}

// Calls the first static generic operation named methodName of methodSource (see
// SerializationOperations); nothing, silently, when it has none.
std::any CallGenericExtensionMethod(const engine::TypeInfo& methodSource, std::string_view methodName,
                                    std::vector<std::any> parameters,
                                    const std::vector<const engine::TypeInfo*>& types);

}  // namespace lib
