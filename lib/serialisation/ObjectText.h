#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Reflection.h"

namespace lib {

// The Base64 text of a value's bytes in the object format; a SerializationError for a type that is not
// serializable.
std::string serializeToString(const engine::TypeInfo& type, const void* value);
// Replaces `target` with the value a text of serializeToString() holds. False, leaving `target` as it
// was, when the text holds another type; a SerializationError for a damaged text or a type that is not
// serializable.
bool deserializeToObject(const engine::TypeInfo& type, std::string_view text, void* target);

template <class T>
std::string SerializeToString(const T& o) {
  return serializeToString(engine::Reflection::typeOf<T>(), &o);
}

// A new T from a text of SerializeToString(), or nothing when the text holds another type.
template <class T>
std::optional<T> DeserializeToObject(std::string_view text) {
  std::optional<T> result(std::in_place);
  if (!deserializeToObject(engine::Reflection::typeOf<T>(), text, &*result)) return std::nullopt;
  return result;
}

}  // namespace lib
