#pragma once

#include <string>
#include <variant>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

// The kinds of value a reflected field holds or a reflected operation takes.
enum class ValueKind { None, Int, Float, Bool, Text, Vector2, Vector3, Color, Object };

// A value of one of those kinds; the alternative's position is its ValueKind.
using Value = std::variant<std::monostate, int, float, bool, std::string, Vector2, Vector3, Color, Ref<Object>>;

inline ValueKind kindOf(const Value& v) { return static_cast<ValueKind>(v.index()); }

// The kind that a C++ type maps to, or None for a type reflection does not carry.
template <class T>
constexpr ValueKind valueKindOf() {
  using U = std::remove_cvref_t<T>;
  if constexpr (std::is_same_v<U, int>) return ValueKind::Int;
  else if constexpr (std::is_same_v<U, float>) return ValueKind::Float;
  else if constexpr (std::is_same_v<U, bool>) return ValueKind::Bool;
  else if constexpr (std::is_same_v<U, std::string>) return ValueKind::Text;
  else if constexpr (std::is_same_v<U, Vector2>) return ValueKind::Vector2;
  else if constexpr (std::is_same_v<U, Vector3>) return ValueKind::Vector3;
  else if constexpr (std::is_same_v<U, Color>) return ValueKind::Color;
  else if constexpr (std::is_pointer_v<U> && std::is_base_of_v<Object, std::remove_pointer_t<U>>) return ValueKind::Object;
  else if constexpr (requires(U u) { u.get(); u.id(); }) return ValueKind::Object;
  else return ValueKind::None;
}

}  // namespace engine
