/*
 * Sends loads by name and by index through one guard, so a request made while another load is
 * pending is dropped, whichever scene it asks for. A reload takes the same path, while the exists
 * checks only look the scene up and load nothing.
 */
#include "shell/SceneFlow.h"

#include "engine/core/World.h"

namespace shell {

namespace {

template <class Scene>
bool loadOnce(Scene scene) {
  engine::World& world = engine::World::current();
  // False here means only that this request was dropped; the pending load still goes ahead.
  if (world.sceneLoadPending()) return false;
  return world.loadScene(scene);
}

}  // namespace

bool SceneFlow::load(std::string_view name) {
  return loadOnce(name);
}

bool SceneFlow::load(int buildIndex) {
  return loadOnce(buildIndex);
}

bool SceneFlow::reload() {
  return load(engine::World::current().sceneBuildIndex());
}

bool SceneFlow::exists(std::string_view name) {
  return engine::World::current().scenes().find(name) != nullptr;
}

bool SceneFlow::exists(int buildIndex) {
  return engine::World::current().scenes().find(buildIndex) != nullptr;
}

}  // namespace shell
