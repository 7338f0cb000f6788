#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/platform/Resources.h"

// Loading the objects our generators keep under resource paths.
namespace lib {

// The object kept at `path` if it is a T, else none, with an error line saying why unless `silent`.
// Generated objects are looked up by name only, so no path reaches the file system here.
template <class T>
std::shared_ptr<T> LoadResource(std::string_view path, bool silent = false) {
  const std::string name = engine::Reflection::plainName(typeid(T));
  const engine::ResourceRegistry& registry = engine::Resources::global().registry();
  if (std::shared_ptr<T> found = registry.get<T>(path)) return found;
  if (silent) return nullptr;
  if (registry.has(path)) {
    engine::log::error(fmt::format("{} is not a {}; it is a {}", path, name, registry.typeNameOf(path)));
  } else {
    engine::log::error(fmt::format("Could not load {} resource at {}", name, path));
  }
  return nullptr;
}

}  // namespace lib
