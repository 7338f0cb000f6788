#pragma once

#include <unordered_map>

#include "engine/core/Object.h"

namespace engine {

// While a hierarchy is being cloned, maps each original's id to the id reserved for its copy, so that
// copied objects take their reserved ids and copied references point inside the copy.
class CloneContext {
 public:
  CloneContext();
  ~CloneContext();
  CloneContext(const CloneContext&) = delete;
  CloneContext& operator=(const CloneContext&) = delete;

  // Reserves an id for the copy of `original`.
  void reserve(ObjectId original);

  // The id of the copy of `original` when one is being made, else `original` itself.
  static ObjectId remap(ObjectId original);

  // The reserved id a copy of `original` takes; null when no clone reserved one.
  static ObjectId takeReserved(ObjectId original);

 private:
  std::unordered_map<std::uint32_t, ObjectId> copies_;
  CloneContext* previous_;
};

}  // namespace engine
