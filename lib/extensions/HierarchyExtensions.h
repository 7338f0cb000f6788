#pragma once

#include <cstddef>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"
#include "engine/core/World.h"

// Operations on the object hierarchy and on the components of its objects.
namespace lib {

// The T on the object, added first when it has none.
template <class T>
T& GetOrAddComponent(engine::GameObject& object) {
  if (T* existing = object.getComponent<T>()) return *existing;
  return object.addComponent<T>();
}
template <class T>
T& GetOrAddComponent(engine::Component& c) {
  return GetOrAddComponent<T>(c.gameObject());
}
template <class T>
T& GetOrAddComponent(engine::Component* c) {
  if (c == nullptr) throw std::invalid_argument("Cannot get or add a component on a null component");
  return GetOrAddComponent<T>(*c);
}

// The T on c's object or on its nearest ancestor that has one, or none.
template <class T>
T* GetComponentInParents(const engine::Component& c) {
  return c.gameObject().getComponentInParent<T>();
}
// Every T from c's object upwards, nearest first.
template <class T>
std::vector<T*> GetComponentsInParents(const engine::Component& c) {
  return c.gameObject().getComponentsInParent<T>();
}

// The object and all its descendants, inactive ones included, breadth first: the object, its
// children, their children...
std::vector<engine::GameObject*> HierarchyBreadthFirst(engine::GameObject& object);

// Every T in the hierarchy of the object, inactive objects included, breadth first.
template <class T>
std::vector<T*> GetComponentsInChildrenTiered(engine::GameObject& object) {
  std::vector<T*> found;
  for (engine::GameObject* o : HierarchyBreadthFirst(object)) {
    const std::vector<T*> here = o->getComponents<T>();
    found.insert(found.end(), here.begin(), here.end());
  }
  return found;
}
// The first of them, or none.
template <class T>
T* GetComponentInTemplateChildren(engine::GameObject& object) {
  for (engine::GameObject* o : HierarchyBreadthFirst(object)) {
    if (T* found = o->getComponent<T>()) return found;
  }
  return nullptr;
}
template <class T>
std::vector<T*> ChildrenOfType(engine::Transform& transform) {
  return GetComponentsInChildrenTiered<T>(transform.gameObject());
}

// The first descendant (not t itself) with this name, depth first in child order, or none.
engine::Transform* DescendantByName(const engine::Transform& t, std::string_view name);
// True when parent is c's object or one of its ancestors.
bool IsChildOf(const engine::Component& c, const engine::GameObject& parent);
// Sets the layer of the object and of every descendant.
void SetLayerOfHierarchy(engine::GameObject& object, int layer);
// Deactivates the object at once, then destroys its hierarchy one object a frame, deepest first, on
// the library's host (the object's own routines stop when it is deactivated).
engine::RoutineId DestroyOverTime(engine::GameObject& object);

// A clone of an object, or of a component's object (giving the clone's matching component), at a
// position and rotation. None logs an error and gives none.
template <class T>
T* Instantiate(const T* original, engine::Vector3 position = engine::Vector3::zero(),
               engine::Quaternion rotation = engine::Quaternion::identity()) {
  static_assert(std::is_same_v<T, engine::GameObject> || std::is_base_of_v<engine::Component, T>,
                "only objects and components can be instantiated");
  if (original == nullptr) {
    engine::log::error("Cannot instaniate 'null'!");
    return nullptr;
  }
  if constexpr (std::is_same_v<T, engine::GameObject>) {
    return &original->world().clone(*original, position, rotation);
  } else {
    const engine::GameObject& source = original->gameObject();
    engine::GameObject& copy = source.world().clone(source, position, rotation);
    // The copy's components stand in the same order as the original's.
    const auto& components = source.components();
    for (std::size_t i = 0; i < components.size(); ++i) {
      if (components[i].get() == original) return static_cast<T*>(copy.components()[i].get());
    }
    return nullptr;
  }
}

}  // namespace lib
