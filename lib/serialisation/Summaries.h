#pragma once

#include <string>

#include "engine/core/Reflection.h"

namespace lib {

// How deep nested summaries go, whatever depth the caller asked for at the top.
inline constexpr int kNestedSummaryLevels = 7;

// A readable dump of every field of a value, public and private, one line each: the level's indent of
// dots, the type and field name, " : " and the value; nested objects and array elements follow one level
// deeper. "Too deep!" stands for what lies below maxLevel.
std::string serializeToSummaryString(const engine::TypeInfo& type, const void* value, int currentLevel,
                                     int maxLevel);

// The fields a type writes in the object format, one line each, with the fields of the objects they
// hold one level deeper.
std::string SummarizeSerializationPlan(const engine::TypeInfo& type, int currentLevel = 0,
                                       int maxLevel = kNestedSummaryLevels);

template <class T>
std::string SerializeToSummaryString(const T& o, int currentLevel = 0, int maxLevel = kNestedSummaryLevels) {
  return serializeToSummaryString(engine::Reflection::typeOf<T>(), &o, currentLevel, maxLevel);
}

template <class T>
std::string SummarizeSerializationPlan(int currentLevel = 0, int maxLevel = kNestedSummaryLevels) {
  return SummarizeSerializationPlan(engine::Reflection::typeOf<T>(), currentLevel, maxLevel);
}

}  // namespace lib
