#include "engine/core/ObjectTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

GameObject& ObjectTemplate::prototype(World& world) {
  GameObject* built = prototype_.get();
  if (built && &built->world() == &world) return *built;
  GameObject* root = nullptr;
  try {
    // The recipe's objects may be made at the top level and parented after; holding their creation
    // hooks until the recipe is done keeps every one of them asleep under the inactive root.
    world.createTogether([&] {
      root = &world.createObject(name_);
      root->setActive(false);
      recipe_(*root);
    });
  } catch (...) {
    if (root) world.destroy(*root);
    throw;
  }
  world.keepAcrossScenes(*root);
  prototype_ = root;
  return *root;
}

GameObject& ObjectTemplate::instantiate(World& world, Vector3 position, Quaternion rotation) {
  GameObject& copy = world.clone(prototype(world), position, rotation);
  copy.setName(name_);
  copy.setActive(true);
  return copy;
}

}  // namespace engine
