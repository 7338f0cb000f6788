#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Camera;
class Light;
class RenderComponent;

// The cameras, lights and renderers that are enabled on active objects, in the order they were enabled.
// Components add themselves in onEnable and leave in onDisable; entries are ids so a component that
// vanished some other way reads as gone rather than dangling.
class RenderRegistry {
 public:
  static RenderRegistry& global();

  void add(std::vector<ObjectId>& list, ObjectId id) {
    if (std::find(list.begin(), list.end(), id) == list.end()) list.push_back(id);
  }
  void remove(std::vector<ObjectId>& list, ObjectId id) { std::erase(list, id); }

  // The live members of a list as their type, dropping ids whose object is gone.
  template <class T>
  std::vector<T*> resolve(std::vector<ObjectId>& list) {
    std::vector<T*> found;
    found.reserve(list.size());
    std::erase_if(list, [&](ObjectId id) {
      Object* object = Object::find(id);
      if (!object) return true;
      found.push_back(static_cast<T*>(object));
      return false;
    });
    return found;
  }

  std::vector<ObjectId> cameras;
  std::vector<ObjectId> lights;
  std::vector<ObjectId> renderers;
};

}  // namespace engine
