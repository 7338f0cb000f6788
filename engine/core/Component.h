#pragma once

#include <memory>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;
class TypeInfo;

// Something attached to a game object, owned by it and destroyed with it.
class Component : public Object {
 public:
  ~Component() override;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  // True once destruction is requested; the component still exists until the end of the frame.
  bool isDestroyed() const { return destroyed_; }
  // The reflected type of this component.
  const TypeInfo& typeInfo() const { return *typeInfo_; }
  // False only while a component is being made, before its object takes it.
  bool hasTypeInfo() const { return typeInfo_ != nullptr; }

  template <class T>
  T* getComponent() const;
  template <class T>
  std::vector<T*> getComponents() const;

 protected:
  Component() = default;
  Component(const Component& other);
  Component& operator=(const Component&) = delete;

  // Sets a field of this component's state and, when the value differs, notes the change on its object
  // (see GameObject::countChanges) for work that is made from that state and kept. True when it differed.
  template <class T, class V>
  bool assignNoted(T& field, V&& value);

 private:
  friend class GameObject;
  friend class World;
  using Cloner = std::unique_ptr<Component> (*)(const Component&);

  GameObject* owner_ = nullptr;
  Cloner cloner_ = nullptr;
  const TypeInfo* typeInfo_ = nullptr;
  bool destroyed_ = false;
};

// A component type opts out of cloning by declaring `static constexpr bool kCloneable = false;`.
template <class T>
constexpr bool isCloneable() {
  if constexpr (requires { T::kCloneable; }) {
    return T::kCloneable;
  } else {
    return true;
  }
}

}  // namespace engine
