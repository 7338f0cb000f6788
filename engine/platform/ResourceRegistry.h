#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

#include "engine/core/Reflection.h"

namespace engine {

// Objects made by code (the art and sound generators) kept under resource names, typed: asking for
// a name as the wrong type finds nothing rather than a misread object.
class ResourceRegistry {
 public:
  // Keeps the object under this name, replacing whatever was there.
  template <class T>
  void add(std::string name, std::shared_ptr<T> object) {
    entries_.insert_or_assign(std::move(name), Entry{&typeid(T), std::move(object)});
  }

  // The object under this name if it was added as exactly this type; empty otherwise.
  template <class T>
  std::shared_ptr<T> get(std::string_view name) const {
    const auto it = entries_.find(name);
    if (it == entries_.end() || *it->second.type != typeid(T)) return nullptr;
    return std::static_pointer_cast<T>(it->second.object);
  }

  // True when some object, of any type, is kept under this name.
  bool has(std::string_view name) const { return entries_.find(name) != entries_.end(); }
  // The unqualified type name of the object kept under this name, for messages; empty when none is.
  std::string typeNameOf(std::string_view name) const {
    const auto it = entries_.find(name);
    return it == entries_.end() ? std::string() : Reflection::plainName(*it->second.type);
  }
  // Forgets every object.
  void clear() { entries_.clear(); }

 private:
  struct Entry {
    const std::type_info* type;
    std::shared_ptr<void> object;
  };
  std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace engine
