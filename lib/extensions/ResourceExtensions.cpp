/*
 * Makes copies of object templates kept under resource paths and logs why a resource could not be
 * had. One shared routine does the copying and takes a callback that chooses the answer from the
 * new copy, so the run-time type form here supplies only its own search. Failures inside that
 * routine are thrown and caught within it, so they leave as one log line and a null answer.
 */
#include "lib/extensions/ResourceExtensions.h"

#include <stdexcept>

namespace lib::detail {

void reportNotLoaded(std::string_view path, std::string_view name) {
  const engine::ResourceRegistry& registry = engine::Resources::global().registry();
  if (registry.has(path)) {
    engine::log::error(fmt::format("{} is not a {}; it is a {}", path, name, registry.typeNameOf(path)));
  } else {
    engine::log::error(fmt::format("Could not load {} resource at {}", name, path));
  }
}

engine::Object* instantiateAndPick(std::string_view path, engine::Vector3 at, engine::Quaternion rotation,
                                   std::string_view typeName, const Pick& pick) {
  if (path.empty()) return nullptr;
  try {
    const engine::ResourceRegistry& registry = engine::Resources::global().registry();
    const auto found = registry.get<engine::ObjectTemplate>(path);
    if (!found) {
      throw std::runtime_error(
          registry.has(path) ? fmt::format("it is a {}, not an object template", registry.typeNameOf(path))
                             : std::string("nothing is kept at this path"));
    }
    engine::GameObject& copy = found->instantiate(engine::World::current(), at, rotation);
    if (engine::Object* picked = pick(copy)) return picked;
    // The copy already exists in the world when the pick finds nothing, so it is destroyed before
    // the throw; otherwise each failed call would leave a stray object behind.
    copy.world().destroy(copy);
    throw std::runtime_error(fmt::format("it does not have a {} component", typeName));
  } catch (const std::exception& error) {
    engine::log::error(fmt::format("Error instantiating {}: {}", path, error.what()));
    return nullptr;
  }
}

}  // namespace lib::detail

namespace lib {

engine::Component* InstantiateAsResource(std::string_view path, const engine::TypeInfo& type,
                                         engine::Vector3 at, engine::Quaternion rotation) {
  const auto pick = [&type](engine::GameObject& copy) -> engine::Object* {
    for (const auto& component : copy.components()) {
      if (component->hasTypeInfo() && component->typeInfo().isA(type)) return component.get();
    }
    return nullptr;
  };
  // The downcast holds because this pick answers only entries of the component list or null.
  return static_cast<engine::Component*>(detail::instantiateAndPick(path, at, rotation, type.name(), pick));
}

}  // namespace lib
