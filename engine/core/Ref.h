#pragma once

#include <cassert>
#include <type_traits>

#include "engine/core/CloneContext.h"
#include "engine/core/Object.h"

namespace engine {

// A weak handle to an object or component: reads as empty once its target is destroyed.
// Copies made while a hierarchy is cloned point at the copy of their target when it was cloned too.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : id_(target ? static_cast<const Object*>(target)->id() : ObjectId{}) {}
  Ref(T& target) : id_(static_cast<const Object&>(target).id()) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : id_(CloneContext::remap(other.id())) {}
  Ref(const Ref& other) : id_(CloneContext::remap(other.id_)) {}
  Ref& operator=(const Ref& other) = default;

  // The target, or null once it is destroyed.
  T* get() const { return static_cast<T*>(Object::find(id_)); }
  T* operator->() const {
    T* target = get();
    assert(target && "dereferencing an empty Ref");
    return target;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return get() != nullptr; }

  ObjectId id() const { return id_; }
  void reset() { id_ = {}; }

  bool operator==(const Ref& other) const { return get() == other.get(); }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }
  bool operator==(const T* other) const { return get() == other; }

 private:
  ObjectId id_;
};

}  // namespace engine
