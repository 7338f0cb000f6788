#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "lib/extensions/DefaultValue.h"

// Operations on arrays and lists. Unless a rule says "in place", they return new arrays and leave their
// arguments as they were.
namespace lib {

// a's elements, then b's.
template <class T>
std::vector<T> With(const std::vector<T>& a, const std::vector<T>& b) {
  std::vector<T> result;
  result.reserve(a.size() + b.size());
  result.insert(result.end(), a.begin(), a.end());
  result.insert(result.end(), b.begin(), b.end());
  return result;
}

// a[0..at), then ins, then a[at..]; an `at` beyond a's end is refused.
template <class T>
std::vector<T> WithInsertion(const std::vector<T>& a, std::size_t at, const std::vector<T>& ins) {
  if (at > a.size()) {
    throw std::out_of_range(
        fmt::format("Insertion index {} is out of range of array of size {}", at, a.size()));
  }
  std::vector<T> result(a.begin(), a.begin() + static_cast<std::ptrdiff_t>(at));
  result.insert(result.end(), ins.begin(), ins.end());
  result.insert(result.end(), a.begin() + static_cast<std::ptrdiff_t>(at), a.end());
  return result;
}

// a with, for each listed element, its first occurrence removed.
template <class T>
std::vector<T> Without(const std::vector<T>& a, const std::vector<T>& elements) {
  std::vector<T> result = a;
  for (const T& element : elements) {
    const auto found = std::find(result.begin(), result.end(), element);
    if (found != result.end()) result.erase(found);
  }
  return result;
}

// True when x occurs in a.
template <class Seq, class T>
bool ContainsElement(const Seq& a, const T& x) {
  return std::find(std::begin(a), std::end(a), x) != std::end(a);
}

// a without every element that occurs in `remove`.
template <class T>
std::vector<T> WithoutAll(const std::vector<T>& a, const std::vector<T>& remove) {
  std::vector<T> result;
  std::copy_if(a.begin(), a.end(), std::back_inserter(result),
               [&](const T& element) { return !ContainsElement(remove, element); });
  return result;
}

// a without the elements at the listed positions.
template <class T, class Index>
std::vector<T> WithoutIndices(const std::vector<T>& a, const std::vector<Index>& indices) {
  std::vector<T> result;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (!ContainsElement(indices, static_cast<Index>(i))) result.push_back(a[i]);
  }
  return result;
}

// True when i is a position inside the sequence.
template <class Seq>
bool IsValidIndexFor(long long i, const Seq& seq) {
  return i >= 0 && static_cast<std::size_t>(i) < std::size(seq);
}
// The same for a sequence that may be none.
template <class Seq>
bool IsValidIndexFor(long long i, const Seq* seq) {
  return seq != nullptr && IsValidIndexFor(i, *seq);
}

// a[i] with i wrapped into range: negative positions count back from the end, again and again.
template <class T>
T IndexModLength(const std::vector<T>& a, long long i) {
  if (a.empty()) return emptyValue<T>();
  const auto n = static_cast<long long>(a.size());
  return a[static_cast<std::size_t>(((i % n) + n) % n)];
}

// A uniformly chosen element; the empty value for an empty sequence.
template <class Seq>
auto RandomElement(const Seq& seq) -> std::remove_cvref_t<decltype(*std::begin(seq))> {
  using T = std::remove_cvref_t<decltype(*std::begin(seq))>;
  const auto n = static_cast<int>(std::size(seq));
  if (n == 0) return emptyValue<T>();
  return *std::next(std::begin(seq), engine::Random::global().range(0, n));
}

// Sets every element to x, in place.
template <class T>
std::vector<T>& Fill(std::vector<T>& a, const T& x) {
  std::fill(a.begin(), a.end(), x);
  return a;
}

// Appends x unless the list already holds it.
template <class T>
void AddIfNotIn(std::vector<T>& list, const T& x) {
  if (!ContainsElement(list, x)) list.push_back(x);
}

// Replaces the value of key, or adds the pair.
template <class Map, class Key, class Value>
void AddOrSet(Map& map, Key&& key, Value&& value) {
  map.insert_or_assign(std::forward<Key>(key), std::forward<Value>(value));
}

// newA := b, newB := a.
template <class T>
void Swap(const T& a, const T& b, T& newA, T& newB) {
  T oldA = a;
  newA = b;
  newB = std::move(oldA);
}

// Exchanges a[i] and a[j] in place.
template <class T>
void Swap(std::vector<T>& a, std::size_t i, std::size_t j) {
  std::swap(a.at(i), a.at(j));
}

namespace detail {

// Both memberwise operations check alike, whatever the element type: a shorter second array would
// otherwise be read past its end.
template <class T>
void checkMemberwise(const std::vector<T>& a, const std::vector<T>* b, const char* nullMessage) {
  if (b == nullptr) throw std::invalid_argument(nullMessage);
  if (b->size() != a.size()) {
    throw std::invalid_argument(fmt::format("Array lengths do not match ({},{})", a.size(), b->size()));
  }
}

}  // namespace detail

// a[i] += b[i] for every i, in place; returns a. b must be as long as a.
template <class T>
std::vector<T>& MemberwiseAdd(std::vector<T>& a, const std::vector<T>* b) {
  static_assert(std::is_arithmetic_v<T>);
  detail::checkMemberwise(a, b, "Array to add cannot be null");
  for (std::size_t i = 0; i < a.size(); ++i) a[i] += (*b)[i];
  return a;
}
template <class T>
std::vector<T>& MemberwiseAdd(std::vector<T>& a, const std::vector<T>& b) {
  return MemberwiseAdd(a, &b);
}

// a[i] -= b[i] for every i, in place; returns a. b must be as long as a.
template <class T>
std::vector<T>& MemberwiseSubtract(std::vector<T>& a, const std::vector<T>* b) {
  static_assert(std::is_arithmetic_v<T>);
  detail::checkMemberwise(a, b, "Array to subtract cannot be null");
  for (std::size_t i = 0; i < a.size(); ++i) a[i] -= (*b)[i];
  return a;
}
template <class T>
std::vector<T>& MemberwiseSubtract(std::vector<T>& a, const std::vector<T>& b) {
  return MemberwiseSubtract(a, &b);
}

// Folds the converted elements together with `adder`, the spacer between neighbours only. The
// converter is given none (a null pointer) once, for the starting value, then each element.
template <class T, class R, class Converter, class Adder>
R Combine(const std::vector<T>& a, const R& spacer, Converter converter, Adder adder) {
  R result = converter(static_cast<const T*>(nullptr));
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (i > 0) result = adder(result, spacer);
    result = adder(result, converter(&a[i]));
  }
  return result;
}

}  // namespace lib
