#pragma once

#include <string_view>

// The reflection markers that steer how fields reach the preference store.
namespace lib {

// On a type: the whole object is stored as one Base64 text under the prefix. On a field: that field is
// stored as a Base64 text instead of a plain value, so it no longer reads plainly in the store.
inline constexpr std::string_view ScrambleWhenSerializingToPrefsAttribute = "ScrambleWhenSerializingToPrefs";
// On a field holding an object: the object's own fields get their own keys below the field's key.
inline constexpr std::string_view SerializeIndividualFieldsToPrefsAttribute =
    "SerializeIndividualFieldsToPrefs";

}  // namespace lib
