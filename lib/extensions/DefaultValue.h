#pragma once

#include <type_traits>

#include "engine/core/Color.h"

namespace lib {

// What an operation gives back when it has no element to give: none for handles and pointers, zero for
// numbers, and a fully transparent black for colours (a default colour would be opaque).
template <class T>
T emptyValue() {
  if constexpr (std::is_same_v<T, engine::Color>) {
    return engine::Color::clear();
  } else {
    return T{};
  }
}

}  // namespace lib
