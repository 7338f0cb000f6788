#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include <fmt/format.h>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Reflection.h"
#include "engine/core/Vector3.h"
#include "engine/core/World.h"
#include "engine/platform/Resources.h"

// Loading the objects our generators keep under resource paths, object templates among them.
// Generated objects are looked up by name only, so no path reaches the file system here.
namespace lib {

namespace detail {

// Logs why nothing of type `name` came from `path`.
void reportNotLoaded(std::string_view path, std::string_view name);
// What InstantiateAsResource answers for a copy: the copy itself or one of its components; null
// when it has none of the kind asked for.
using Pick = std::function<engine::Object*(engine::GameObject& copy)>;
// A new active copy of the object template at `path` answered by `pick`; null, with the error
// "Error instantiating path: why", when there is no template there, the recipe throws or the copy
// has no `typeName` (and then the copy goes again).
engine::Object* instantiateAndPick(std::string_view path, engine::Vector3 at, engine::Quaternion rotation,
                                   std::string_view typeName, const Pick& pick);

template <class T>
constexpr bool kSceneObject =
    std::is_same_v<T, engine::GameObject> || std::is_base_of_v<engine::Component, T>;

}  // namespace detail

// The resource kept at `path` if it is a T, with an error line saying why not unless `silent`:
// "Could not load T resource at path" when nothing is kept there, "path is not a T; it is a U" when
// something else is. For a scene object type (GameObject or a component) the resource must be an
// object template: the answer is its prototype, or the prototype's T ("Loaded resource at path but it
// does not have a T component"), valid while the prototype lives.
template <class T>
auto LoadResource(std::string_view path, bool silent = false) {
  const std::string name = engine::Reflection::plainName(typeid(T));
  const engine::ResourceRegistry& registry = engine::Resources::global().registry();
  if constexpr (detail::kSceneObject<T>) {
    const auto found = registry.get<engine::ObjectTemplate>(path);
    if (!found) {
      if (!silent) detail::reportNotLoaded(path, name);
      return static_cast<T*>(nullptr);
    }
    engine::GameObject& prototype = found->prototype(engine::World::current());
    if constexpr (std::is_same_v<T, engine::GameObject>) {
      return &prototype;
    } else {
      T* component = prototype.getComponent<T>();
      if (!component && !silent) {
        engine::log::error(
            fmt::format("Loaded resource at {} but it does not have a {} component", path, name));
      }
      return component;
    }
  } else {
    std::shared_ptr<T> found = registry.get<T>(path);
    if (!found && !silent) detail::reportNotLoaded(path, name);
    return found;
  }
}

// A copy of the object template at `path`, placed at `at` and `rotation`, answered as its T (the
// object itself for GameObject). An empty path gives none; any failure (nothing there, no T on the
// copy, a recipe that throws) is logged as "Error instantiating path: why" and gives none.
template <class T = engine::GameObject>
T* InstantiateAsResource(std::string_view path, engine::Vector3 at = engine::Vector3::zero(),
                         engine::Quaternion rotation = engine::Quaternion::identity()) {
  static_assert(detail::kSceneObject<T>, "only objects and components are instantiated");
  const auto pick = [](engine::GameObject& copy) -> engine::Object* {
    if constexpr (std::is_same_v<T, engine::GameObject>) {
      return &copy;
    } else {
      return copy.getComponent<T>();
    }
  };
  return static_cast<T*>(
      detail::instantiateAndPick(path, at, rotation, engine::Reflection::plainName(typeid(T)), pick));
}

// The same with the component type known only at run time: the first component of the copy that is a
// `type`.
engine::Component* InstantiateAsResource(std::string_view path, const engine::TypeInfo& type,
                                         engine::Vector3 at = engine::Vector3::zero(),
                                         engine::Quaternion rotation = engine::Quaternion::identity());

}  // namespace lib
