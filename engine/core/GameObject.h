#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/Reflection.h"
#include "engine/core/Transform.h"

namespace engine {

class World;

// A scene object: a name, a tag, a layer, an active flag, a transform and the components it owns.
class GameObject final : public Object {
 public:
  ~GameObject() override;
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  bool compareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void setLayer(int layer) { layer_ = layer; }

  bool activeSelf() const { return activeSelf_; }
  // Active itself and under active parents.
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Activating or deactivating calls the enable and disable hooks of the whole hierarchy.
  void setActive(bool active);

  // True once destruction is requested; the object still exists until the end of the frame.
  bool isDestroyed() const { return destroyed_; }
  Transform& transform() const { return *transform_; }
  World& world() const { return *world_; }

  // Adds a component; on an active object it is created and enabled at once and starts before its next frame.
  template <class T, class... Args>
  T& addComponent(Args&&... args);

  template <class T>
  T* getComponent() const;
  template <class T>
  std::vector<T*> getComponents() const;
  // The first component of the type on this object or its descendants, depth first.
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
  // The first component of the type on this object or its ancestors, nearest first.
  template <class T>
  T* getComponentInParent() const;
  template <class T>
  std::vector<T*> getComponentsInParent() const;

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // Moves on whenever a component joins the list or leaves it (at the end of the frame it is destroyed
  // in): what is kept by component index stands while it does.
  std::uint64_t componentsRevision() const { return componentsRevision_; }

  // Change counting, for work made from a whole hierarchy and kept while it stands (a screen layout):
  // a counting object adds up the changes noted on itself and everything below it, unless an ancestor
  // counts them already. Comparing its count with the one the work was made at tells whether the work
  // still stands without walking the hierarchy. Noted: activity, components added, destroyed or
  // enabled, parents (and so the order of children), rotations and scales, and whatever components
  // note of their own state. Positions are not: the hierarchies counted place their objects by their
  // own components.
  void countChanges();
  // The object counting this one's changes: the outermost counting one among it and its ancestors;
  // null when none counts them.
  GameObject* changeCounter() const { return changeCounter_; }
  // The changes counted on this object, when it is a counting one.
  std::uint64_t changeCount() const { return changeCount_; }
  // Tells the counting object that something work made from the hierarchy may read changed here. An
  // object being destroyed was noted when it was marked: what it does on its way out changes nothing.
  void noteChange() {
    if (changeCounter_ && !destroyed_) ++changeCounter_->changeCount_;
  }

 private:
  friend class Transform;
  friend class World;
  GameObject(World& world, std::string name);
  // The copy of `original` made by a clone: its own fields and a copy of its transform, no components yet.
  GameObject(World& world, const GameObject& original);
  void attach(std::unique_ptr<Component> component, const TypeInfo& type);
  // Finds the counting object again after the parent changed, for this object and those below it.
  void findChangeCounter();

  // Next to the id: a touch told to the object reads both.
  std::uint64_t componentsRevision_ = 0;
  World* world_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyed_ = false;
  bool keptAcrossScenes_ = false;
  bool countsChanges_ = false;
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  // Kept in step with the parents like the hierarchy itself: every change of parent finds it again,
  // and an object goes only with everything below it.
  GameObject* changeCounter_ = nullptr;
  std::uint64_t changeCount_ = 0;
};

template <class T, class... Args>
T& GameObject::addComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "only components can be added to an object");
  static_assert(!std::is_same_v<T, Transform>, "every object already has its transform");
  static_assert(!isCloneable<T>() || std::is_copy_constructible_v<T>,
                "components are copied by clone(); declare kCloneable = false for one that cannot be");
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  T& added = *component;
  if constexpr (isCloneable<T>()) {
    component->cloner_ = [](const Component& original) -> std::unique_ptr<Component> {
      return std::make_unique<T>(static_cast<const T&>(original));
    };
  }
  if constexpr (std::is_base_of_v<Behaviour, T>) added.hooks_ = Behaviour::hooksOf<T>();
  attach(std::move(component), Reflection::typeOf<T>());
  return added;
}

template <class T>
T* GameObject::getComponent() const {
  for (const auto& c : components_) {
    if (auto* match = componentCast<T>(c.get()); match && !c->isDestroyed()) return match;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponents() const {
  std::vector<T*> found;
  for (const auto& c : components_) {
    if (auto* match = componentCast<T>(c.get()); match && !c->isDestroyed()) found.push_back(match);
  }
  return found;
}

template <class T>
T* GameObject::getComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (T* own = getComponent<T>()) return own;
  for (const Transform* child : transform_->children()) {
    if (T* found = child->gameObject().getComponentInChildren<T>(includeInactive)) return found;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponentsInChildren(bool includeInactive) const {
  std::vector<T*> found;
  if (!includeInactive && !activeInHierarchy_) return found;
  found = getComponents<T>();
  for (const Transform* child : transform_->children()) {
    auto below = child->gameObject().getComponentsInChildren<T>(includeInactive);
    found.insert(found.end(), below.begin(), below.end());
  }
  return found;
}

template <class T>
T* GameObject::getComponentInParent() const {
  for (const Transform* t = transform_; t; t = t->parent()) {
    if (T* found = t->gameObject().getComponent<T>()) return found;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponentsInParent() const {
  std::vector<T*> found;
  for (const Transform* t = transform_; t; t = t->parent()) {
    auto here = t->gameObject().getComponents<T>();
    found.insert(found.end(), here.begin(), here.end());
  }
  return found;
}

template <class T>
T* Component::getComponent() const {
  return owner_->getComponent<T>();
}

template <class T>
std::vector<T*> Component::getComponents() const {
  return owner_->getComponents<T>();
}

template <class T, class V>
bool Component::assignNoted(T& field, V&& value) {
  if (field == value) return false;
  field = std::forward<V>(value);
  // A component's own constructor has no object to tell yet.
  if (owner_) owner_->noteChange();
  return true;
}

}  // namespace engine
