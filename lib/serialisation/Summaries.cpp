/*
 * Turns a reflected value, or a type alone, into indented text by walking the fields its type
 * information lists. For a value, summary and fieldValue call each other, a level deeper for each
 * nested object, after heldValue has found what a field or element holds. For a type,
 * SummarizeSerializationPlan calls itself and reads no value. The level sets both the indent and
 * the depth check, which ends the walk when objects or types hold themselves.
 */
#include "lib/serialisation/Summaries.h"

#include <algorithm>

#include "engine/core/TextFormat.h"
#include "lib/serialisation/HeldValue.h"

namespace lib {

namespace {

using engine::FieldInfo;
using engine::Shape;
using engine::TypeInfo;

std::string enumText(const TypeInfo& type, const void* value) {
  const int number = type.access().enumValue(value);
  const auto& members = type.enumerators();
  const auto named =
      std::find_if(members.begin(), members.end(), [&](const auto& m) { return m.value == number; });
  // A number without an enumerator is shown as digits; if several enumerators share the number,
  // the first in the list gives the name.
  return named == members.end() ? std::to_string(number) : named->name;
}

// The default text form of a value that has no fields to list; objects show their type name.
std::string plainText(const TypeInfo& type, const void* value) {
  switch (type.shape()) {
    case Shape::Int:
      return std::to_string(*static_cast<const int*>(value));
    case Shape::Float:
      return engine::text::defaultForm(*static_cast<const float*>(value));
    case Shape::Bool:
      return engine::text::defaultForm(*static_cast<const bool*>(value));
    case Shape::Text:
      return *static_cast<const std::string*>(value);
    case Shape::Enum:
      return enumText(type, value);
    default:
      return type.name();
  }
}

bool hasFieldsToList(Shape shape) {
  return shape == Shape::Record || shape == Shape::Array;
}

std::string summary(const TypeInfo& type, const void* value, int level, int maxLevel);

// Appended piece by piece: GCC 12 at -O3 reports a false overlap in "\n" + text.
std::string fieldValue(const FieldInfo& field, const TypeInfo& type, const void* value, int level) {
  if (!value) return "NULL\n";
  if (type.shape() == Shape::Array) {
    std::string text;
    const std::size_t count = type.access().size(value);
    for (std::size_t i = 0; i < count; ++i) {
      // Each element starts with a line break and its summary ends with one, so {3, 4} in a field
      // at level 0 gives .3 and .4 with an empty line between. An empty array gives just the final
      // line break.
      text += '\n';
      text += summary(*type.element(), type.access().at(value, i), level + 1, kNestedSummaryLevels);
    }
    return text + "\n";
  }
  if (type.shape() != Shape::Record) return plainText(type, value) + "\n";
  // Tested after arrays and plain values have returned, so the marker hides only nested objects; a
  // marked number still shows its value.
  if (field.hasMarker(engine::kNonSerialized)) return type.name() + " (not serialized)\n";
  std::string text = "\n";
  text += summary(type, value, level + 1, kNestedSummaryLevels);
  text += '\n';
  return text;
}

std::string summary(const TypeInfo& holderType, const void* holder, int level, int maxLevel) {
  // A negative level would convert to a huge count, so it is held at no indent.
  const std::string indent(static_cast<std::size_t>(std::max(level, 0)), '.');
  if (maxLevel < level) return indent + "Too deep!\n";
  const auto [type, value] = heldValue(holderType, holder);
  if (!value) return indent + "NULL\n";
  // An array element with no fields of its own shows its value.
  if (!hasFieldsToList(type->shape())) return indent + plainText(*type, value) + "\n";
  if (type->shape() == Shape::Array) {
    std::string elements;
    const std::size_t count = type->access().size(value);
    for (std::size_t i = 0; i < count; ++i) {
      // The same level is kept, as an array directly inside an array has no field line to indent
      // under.
      elements += summary(*type->element(), type->access().at(value, i), level, kNestedSummaryLevels);
    }
    return elements;
  }
  std::string text;
  for (const FieldInfo* field : type->allFields()) {
    const auto [fieldType, fieldValuePtr] = heldValue(*field->type, type->fieldIn(*field, value));
    // The label names the declared type while the value is printed by the type actually held, so
    // the two can differ.
    text += indent + field->type->name() + " " + field->name + " : " +
            fieldValue(*field, *fieldType, fieldValuePtr, level);
  }
  return text;
}

// The type whose fields a field's plan lists: through arrays, optional values and shared pointers.
const TypeInfo& planned(const TypeInfo& type) {
  const TypeInfo* t = &type;
  while (t->element()) t = t->element();
  return *t;
}

}  // namespace

std::string serializeToSummaryString(const TypeInfo& type, const void* value, int currentLevel,
                                     int maxLevel) {
  return summary(type, value, currentLevel, maxLevel);
}

std::string SummarizeSerializationPlan(const TypeInfo& type, int currentLevel, int maxLevel) {
  const std::string indent(static_cast<std::size_t>(std::max(currentLevel, 0)), '.');
  if (maxLevel < currentLevel) return indent + "Too deep!\n";
  std::string text;
  for (const FieldInfo* field : type.allFields()) {
    if (field->hasMarker(engine::kNonSerialized)) continue;
    text += indent + field->type->name() + " " + field->name + "\n";
    const TypeInfo& inner = planned(*field->type);
    // With the default limit of 7, a type that holds itself is listed at levels 0 to 7 and then
    // ends in eight dots and "Too deep!".
    if (inner.shape() == Shape::Record)
      text += SummarizeSerializationPlan(inner, currentLevel + 1, kNestedSummaryLevels);
  }
  return text;
}

}  // namespace lib
