#pragma once

#include <functional>
#include <string>

#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {

class GameObject;
class World;

// An object hierarchy kept as a resource, ready to be copied into scenes: the recipe that builds it
// and, once asked for, a prototype built from the recipe that instances are cloned from. The
// prototype is inactive, so its components never wake (its copies' do), and it is kept across scene
// loads; a world that lacks it gets a new one.
class ObjectTemplate {
 public:
  // Fills the template's root object with components and children.
  using Recipe = std::function<void(GameObject& root)>;

  ObjectTemplate(std::string name, Recipe recipe) : name_(std::move(name)), recipe_(std::move(recipe)) {}

  const std::string& name() const { return name_; }
  // The inactive prototype in `world`, built first if it has none. A recipe that throws leaves no
  // prototype behind and the error goes on to the caller.
  GameObject& prototype(World& world);
  // A new active copy of the prototype at the top level of `world`, placed at position and rotation.
  GameObject& instantiate(World& world, Vector3 position = Vector3::zero(),
                          Quaternion rotation = Quaternion::identity());

 private:
  std::string name_;
  Recipe recipe_;
  Ref<GameObject> prototype_;
};

}  // namespace engine
