#pragma once

#include "engine/core/Reflection.h"

namespace lib {

// A value as the operations on objects see it: an optional value or shared pointer stands for what it
// holds, any other value for itself. `value` is null when the holder holds nothing.
struct HeldValue {
  const engine::TypeInfo* type;
  void* value;
};

inline bool isHolder(const engine::TypeInfo& type) {
  return type.shape() == engine::Shape::Optional || type.shape() == engine::Shape::Shared;
}

// The value is taken as mutable when the holder is: what it holds belongs to it.
inline HeldValue heldValue(const engine::TypeInfo& type, void* value) {
  if (!isHolder(type)) return {&type, value};
  return {type.element(), const_cast<void*>(type.access().held(value))};
}

inline HeldValue heldValue(const engine::TypeInfo& type, const void* value) {
  return heldValue(type, const_cast<void*>(value));
}

}  // namespace lib
