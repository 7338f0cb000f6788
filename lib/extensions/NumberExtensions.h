#pragma once

#include <cmath>
#include <type_traits>

#include "engine/core/Mathf.h"

// Operations on numbers, bit masks and the integer values of enumerations.
namespace lib {

template <class T>
constexpr T Squared(T x) {
  return x * x;
}

// |t - target| <= range.
template <class T>
bool Near(T t, T target, T range) {
  return std::abs(t - target) <= range;
}

// t strictly between a and b, in either order.
template <class T>
constexpr bool BetweenExclusive(T t, T a, T b) {
  return (t > a && t < b) || (t > b && t < a);
}

// t between a and b or on either end, in either order. For floats an end reached but for rounding
// counts as reached.
template <class T>
bool BetweenInclusive(T t, T a, T b) {
  if constexpr (std::is_floating_point_v<T>) {
    if (engine::mathf::approximately(float(t), float(a)) ||
        engine::mathf::approximately(float(t), float(b))) {
      return true;
    }
  }
  return (t >= a && t <= b) || (t >= b && t <= a);
}

// How many right shifts bring m down to 1 or less: the index of the highest set bit of a positive mask.
constexpr int BitMaskHighest(long long m) {
  int shifts = 0;
  for (; m > 1; m >>= 1) ++shifts;
  return shifts;
}

constexpr int BitMaskAdd(int m, int v) {
  return m | v;
}
constexpr int BitMaskRemove(int m, int v) {
  return m & ~v;
}
constexpr bool BitMaskContains(int m, int v) {
  return (m & v) >= v;
}

namespace detail {

// The bits of a member of E or of a plain integer, as E's underlying integer.
template <class E, class V>
constexpr auto maskOf(V v) {
  return static_cast<std::underlying_type_t<E>>(v);
}

}  // namespace detail

// The bit operations on an enumeration's integer value; v is an integer or a member.
template <class E, class V>
constexpr E EnumMaskAdd(E e, V v) {
  static_assert(std::is_enum_v<E>);
  return static_cast<E>(detail::maskOf<E>(e) | detail::maskOf<E>(v));
}
template <class E, class V>
constexpr E EnumMaskRemove(E e, V v) {
  static_assert(std::is_enum_v<E>);
  return static_cast<E>(detail::maskOf<E>(e) & ~detail::maskOf<E>(v));
}
// True when every bit of v is set in e.
template <class E, class V>
constexpr bool EnumMaskContains(E e, V v) {
  static_assert(std::is_enum_v<E>);
  return (detail::maskOf<E>(e) & detail::maskOf<E>(v)) == detail::maskOf<E>(v);
}

}  // namespace lib
