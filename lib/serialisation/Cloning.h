#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/core/Reflection.h"

namespace lib {

// Makes `target` a deep copy of `source` by writing it in the object format and reading it back; a
// SerializationError for a type that is not serializable.
void cloneInto(const engine::TypeInfo& type, const void* source, void* target);

// A deep copy that shares nothing with source, cycles and shared objects included; nothing for
// nothing.
template <class T>
T Clone(const T& source) {
  T copy{};
  cloneInto(engine::Reflection::typeOf<T>(), &source, &copy);
  return copy;
}

// A new array of a Clone of every element.
template <class T>
std::vector<T> CloneCopy(const std::vector<T>& array) {
  std::vector<T> copies;
  copies.reserve(array.size());
  for (const T& element : array) copies.push_back(Clone(element));
  return copies;
}

// A new array of cloner(element) for every element.
template <class T, class Cloner>
std::vector<T> CloneCopy(const std::vector<T>& array, Cloner&& cloner) {
  std::vector<T> copies;
  copies.reserve(array.size());
  for (const T& element : array) copies.push_back(cloner(element));
  return copies;
}

// A new array holding the same elements.
template <class T>
std::vector<T> Copy(const std::vector<T>& array) {
  return array;
}

// Calls fn(a[i], b[i]) for every index below both lengths.
template <class A, class B, class Fn>
void Memberwise(const std::vector<A>& a, const std::vector<B>& b, Fn&& fn) {
  const std::size_t count = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < count; ++i) fn(a[i], b[i]);
}

// Element-wise equality of two arrays that may be missing: two missing ones are equal, a missing
// one equals no array, not even an empty one.
template <class T>
bool MemberwiseEquals(const std::vector<T>* a, const std::vector<T>* b) {
  if (!a || !b) return !a && !b;
  return *a == *b;
}

template <class T>
bool MemberwiseEquals(const std::vector<T>& a, const std::vector<T>& b) {
  return MemberwiseEquals(&a, &b);
}

}  // namespace lib
