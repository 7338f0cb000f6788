#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/core/Object.h"

namespace engine::internal {

// The behaviours of an object that hear touches of one kind, by their index among its components.
// An object with more than kKept of them, or too many components to index here, is walked whole.
struct Hearers {
  static constexpr std::size_t kKept = 12;
  std::uint32_t componentCount = 0;
  std::uint8_t count = 0;
  bool walkAll = false;
  std::array<std::uint8_t, kKept> indices{};

  bool none() const { return count == 0 && !walkAll; }
};

// An object's hearers as its components stood when last looked at: while its components revision
// stands, telling the object needs no walk through them.
struct KnownHearers {
  // The object's generation; no object has generation 0, so a new entry is looked at first.
  std::uint32_t generation = 0;
  std::uint64_t componentsRevision = 0;
  Hearers contact;
  Hearers trigger;
};

}  // namespace engine::internal
