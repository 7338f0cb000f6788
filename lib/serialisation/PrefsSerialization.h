#pragma once

#include <string_view>

#include "engine/core/Reflection.h"

namespace lib {

// Writes the public fields of a value into the game's preference store, each under prefix + "." + its
// name: ints as ints, bools as 1 or 0, floats as floats, texts as texts, objects marked
// SerializeIndividualFieldsToPrefs field by field below their own key, anything else serializable as
// a Base64 text (see the markers in Markers.h). A field that holds nothing is written as "".
void serializeToPrefs(const engine::TypeInfo& type, const void* value, std::string_view prefix);
// Fills a value from the store by the same keys; a field whose key is missing, or holds "", keeps its
// value. A stored text that cannot be read is logged and its field kept: the store is outside input.
void deserializeFromPrefs(const engine::TypeInfo& type, void* value, std::string_view prefix);

template <class T>
void SerializeToPrefs(const T& o, std::string_view prefix) {
  serializeToPrefs(engine::Reflection::typeOf<T>(), &o, prefix);
}

// Fills o from the store and returns it; a type marked ScrambleWhenSerializingToPrefs is replaced as a
// whole by the object stored under the prefix, when there is one.
template <class T>
T& DeserializeFromPrefs(T& o, std::string_view prefix) {
  deserializeFromPrefs(engine::Reflection::typeOf<T>(), &o, prefix);
  return o;
}

}  // namespace lib
