/*
 * Searches the operations of reflected types and reads or writes single elements of reflected
 * array fields. Both element functions first go through one helper that checks the field and the
 * index and answers the element's type and address. They then switch on the type's shape to learn
 * which C++ type that address may be cast to. Requests that do not fit are thrown as exceptions,
 * not logged.
 */
#include "lib/extensions/TypeExtensions.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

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
  // Walks from the type towards its root, so its own operations come before inherited ones.
  for (const engine::TypeInfo* t = &type; t; t = t->base()) {
    for (const engine::OperationInfo& op : t->operations()) {
      // Only the nearest operation of a name is the one a call reaches.
      if (type.findOperation(op.name) != &op) continue;
      // An operation has at most one parameter, and the kind None means it has none. It therefore
      // becomes a list of zero or one kinds, and a request for two or more matches nothing.
      const std::vector<engine::ValueKind> kinds = op.argument == engine::ValueKind::None
                                                       ? std::vector<engine::ValueKind>{}
                                                       : std::vector{op.argument};
      if (kinds == parameterTypes) found.push_back(&op);
    }
  }
  return found;
}

}  // namespace lib

namespace lib {

namespace {

// The array a field holds inside its owner, with its element type; refuses other fields and indices
// outside the array.
struct ArrayElement {
  const engine::TypeInfo& type;
  void* address;
};

ArrayElement arrayElement(const engine::TypeInfo& ownerType, const engine::FieldInfo& field,
                          const void* owner, int i) {
  // The null test must come first, as the shape is read through the same pointer.
  if (!field.type || field.type->shape() != engine::Shape::Array) {
    throw std::invalid_argument(fmt::format("{} is not an array", field.name));
  }
  const void* array = ownerType.fieldIn(field, owner);
  const engine::ValueAccess& access = field.type->access();
  const std::size_t length = access.size(array);
  // Valid indices run from 0 to length - 1, so an empty array refuses them all.
  if (i < 0 || std::size_t(i) >= length) {
    throw std::out_of_range(fmt::format("{} is out of range of array of size {}", i, length));
  }
  // The address points at the element itself, not at a copy, which is how writing works. The const
  // is cast away so that reading and writing can share this helper; the writing function takes a
  // non-const owner, so it changes only what its caller could change.
  return {*field.type->element(), const_cast<void*>(access.at(array, std::size_t(i)))};
}

template <class V>
bool isType(const engine::TypeInfo& type) {
  // Types are compared by the address of their type information, so only the exact type matches,
  // not one derived from it.
  return &type == &engine::Reflection::typeOf<V>();
}

[[noreturn]] void refuse(const engine::TypeInfo& element) {
  throw std::invalid_argument(fmt::format("{} elements are not plain values", element.name()));
}

// The value as a V, converting between the two kinds of number.
template <class V>
V as(const engine::Value& value, const engine::TypeInfo& element) {
  // An exact match is used as it is; only int and float convert into each other. A float of 2.6
  // becomes 3 for an int element, and under the default rounding mode 2.5 becomes 2, as halves go
  // to the even number. A number offered to a bool or text element is refused.
  if (const V* same = std::get_if<V>(&value)) return *same;
  if constexpr (std::is_same_v<V, int>) {
    if (const float* number = std::get_if<float>(&value)) return int(std::nearbyint(*number));
  } else if constexpr (std::is_same_v<V, float>) {
    if (const int* number = std::get_if<int>(&value)) return float(*number);
  }
  throw std::invalid_argument(fmt::format("An array of {} cannot hold that value", element.name()));
}

}  // namespace

engine::Value GetArrayValue(const engine::TypeInfo& ownerType, const engine::FieldInfo& field,
                            const void* owner, int i) {
  const auto [type, element] = arrayElement(ownerType, field, owner, i);
  switch (type.shape()) {
    case engine::Shape::Int:
      return *static_cast<const int*>(element);
    case engine::Shape::Float:
      return *static_cast<const float*>(element);
    case engine::Shape::Bool:
      return *static_cast<const bool*>(element);
    case engine::Shape::Text:
      return *static_cast<const std::string*>(element);
    case engine::Shape::Enum:
      return type.access().enumValue(element);
    // Vectors and colours have no case of their own in this switch, so they are told apart by
    // their exact type.
    default:
      if (isType<engine::Vector2>(type)) return *static_cast<const engine::Vector2*>(element);
      if (isType<engine::Vector3>(type)) return *static_cast<const engine::Vector3*>(element);
      if (isType<engine::Color>(type)) return *static_cast<const engine::Color*>(element);
      refuse(type);
  }
}

void SetArrayValue(const engine::TypeInfo& ownerType, const engine::FieldInfo& field, void* owner,
                   const engine::Value& value, int i) {
  const auto [type, element] = arrayElement(ownerType, field, owner, i);
  // The conversion throws before anything is assigned, so a value that does not fit leaves the
  // element as it was.
  switch (type.shape()) {
    case engine::Shape::Int:
      *static_cast<int*>(element) = as<int>(value, type);
      return;
    case engine::Shape::Float:
      *static_cast<float*>(element) = as<float>(value, type);
      return;
    case engine::Shape::Bool:
      *static_cast<bool*>(element) = as<bool>(value, type);
      return;
    case engine::Shape::Text:
      *static_cast<std::string*>(element) = as<std::string>(value, type);
      return;
    case engine::Shape::Enum:
      // Going through as<int> means a float is accepted here too, rounded to a whole number first.
      type.access().setEnumValue(element, as<int>(value, type));
      return;
    default:
      if (isType<engine::Vector2>(type)) {
        *static_cast<engine::Vector2*>(element) = as<engine::Vector2>(value, type);
      } else if (isType<engine::Vector3>(type)) {
        *static_cast<engine::Vector3*>(element) = as<engine::Vector3>(value, type);
      } else if (isType<engine::Color>(type)) {
        *static_cast<engine::Color*>(element) = as<engine::Color>(value, type);
      } else {
        refuse(type);
      }
  }
}

}  // namespace lib
