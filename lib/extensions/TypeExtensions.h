#pragma once

#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Reflection.h"

// Questions about reflected and C++ types.
namespace lib {

// True when the type itself (not only a base) declares an operation of this name.
bool Implements(const engine::TypeInfo& type, std::string_view name);
// True when a value of `type` can be kept where `test` is expected: the same type or one derived from it.
bool IsAssignableTo(const engine::TypeInfo& type, const engine::TypeInfo& test);

// The operations of the type and its bases (a base's one only where the type has none of that name)
// whose parameters are exactly these kinds; none for no parameters. Reflected operations return
// nothing, so there is no return type to match.
std::vector<const engine::OperationInfo*> GetMethodsBySig(
    const engine::TypeInfo& type, const std::vector<engine::ValueKind>& parameterTypes);

namespace detail {
template <class Signature>
struct parameterKinds;
template <>
struct parameterKinds<void()> {
  static std::vector<engine::ValueKind> get() { return {}; }
};
template <class A>
struct parameterKinds<void(A)> {
  static std::vector<engine::ValueKind> get() { return {engine::valueKindOf<A>()}; }
};
}  // namespace detail

// The operations that fit a callback of this signature, void() or void(A).
template <class Signature>
std::vector<const engine::OperationInfo*> GetDelegates(const engine::TypeInfo& type) {
  return GetMethodsBySig(type, detail::parameterKinds<Signature>::get());
}

namespace detail {
template <class T>
struct unwrapOptional {
  using type = T;
};
template <class T>
struct unwrapOptional<std::optional<T>> {
  using type = T;
};
}  // namespace detail

// The integer and floating types, also inside an optional value; not booleans or characters.
template <class T>
constexpr bool IsNumericType() {
  using U = std::remove_cv_t<typename detail::unwrapOptional<std::remove_cv_t<T>>::type>;
  return (std::is_integral_v<U> || std::is_floating_point_v<U>)&&!std::is_same_v<U, bool> &&
         !std::is_same_v<U, char>;
}

// Element i of an array field of `owner` (a value of `ownerType`), and replacing it with `value`
// converted to the element type (an int and a float convert into each other, an int sets an
// enumeration). Plain elements only: numbers, booleans, texts, enumerations, vectors and colours.
// An index outside the array fails with std::out_of_range i + " is out of range of array of size " +
// length; a field that is not an array, or a value the elements cannot hold, with std::invalid_argument.
engine::Value GetArrayValue(const engine::TypeInfo& ownerType, const engine::FieldInfo& field,
                            const void* owner, int i);
void SetArrayValue(const engine::TypeInfo& ownerType, const engine::FieldInfo& field, void* owner,
                   const engine::Value& value, int i);

template <class T>
engine::Value GetArrayValue(const engine::FieldInfo& field, const T& owner, int i) {
  return GetArrayValue(engine::Reflection::typeOf<T>(), field, &owner, i);
}
template <class T>
void SetArrayValue(const engine::FieldInfo& field, T& owner, const engine::Value& value, int i) {
  SetArrayValue(engine::Reflection::typeOf<T>(), field, &owner, value, i);
}

}  // namespace lib
