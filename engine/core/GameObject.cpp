/*
 * Builds each object around a transform that is its first component, and keeps activity and change
 * counting in step with the hierarchy. Components added later pass through attach(), which links
 * them to the object before the world hears of them.
 */
#include "engine/core/GameObject.h"

#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(World& world, std::string name) : world_(&world), name_(std::move(name)) {
  auto transform = std::unique_ptr<Transform>(new Transform());
  transform_ = transform.get();
  // The transform bypasses attach(), so its owner and type are set by hand.
  transform->owner_ = this;
  transform->typeInfo_ = &Reflection::typeOf<Transform>();
  components_.push_back(std::move(transform));
}

GameObject::GameObject(World& world, const GameObject& original)
    : Object(original),
      world_(&world),
      name_(original.name_),
      tag_(original.tag_),
      layer_(original.layer_),
      activeSelf_(original.activeSelf_) {
  auto transform = std::unique_ptr<Transform>(new Transform(*original.transform_));
  transform_ = transform.get();
  transform->owner_ = this;
  components_.push_back(std::move(transform));
}

// A vector's own destructor promises no order, hence the loop.
GameObject::~GameObject() {
  // Components go in reverse order of addition so that later ones can rely on earlier ones while they go.
  while (!components_.empty()) components_.pop_back();
}

void GameObject::setActive(bool active) {
  if (activeSelf_ == active) return;
  // Read before the world is told, so it can compare the old state with the new.
  const bool wasActive = activeInHierarchy_;
  activeSelf_ = active;
  world_->hierarchyActivityChanged(*this, wasActive);
}

void GameObject::countChanges() {
  if (countsChanges_) return;
  countsChanges_ = true;
  findChangeCounter();
}

void GameObject::findChangeCounter() {
  const Transform* parent = transform_->parent();
  // The parent's counter is already the outermost one, so looking one level up is enough.
  GameObject* above = parent ? parent->gameObject().changeCounter_ : nullptr;
  // An ancestor's counter wins even when this object counts too; its own serves only when nothing
  // above counts.
  GameObject* counter = above ? above : (countsChanges_ ? this : nullptr);
  // The objects below take theirs from this one's, so they still have the right one.
  if (counter == changeCounter_) return;
  changeCounter_ = counter;
  for (Transform* child : transform_->children()) child->gameObject().findChangeCounter();
}

void GameObject::attach(std::unique_ptr<Component> component, const TypeInfo& type) {
  component->owner_ = this;
  component->typeInfo_ = &type;
  Component& attached = *component;
  components_.push_back(std::move(component));
  ++componentsRevision_;
  noteChange();
  if (auto* behaviour = dynamic_cast<Behaviour*>(&attached)) {
    world_->registerBehaviour(*behaviour);
    // On an inactive object the behaviour is registered but not yet activated.
    if (activeInHierarchy_ && !destroyed_) world_->activate(*behaviour);
  }
}

}  // namespace engine
