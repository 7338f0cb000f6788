#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Reflection.h"

namespace lib {

// One language's texts, numbered by position. An entry may be missing (none) when a source skips a
// number; it shows as a marker so the gap is seen on screen.
struct Translation {
  std::vector<std::optional<std::string>> strings;

  static void reflect(engine::TypeBuilder<Translation>& type) {
    type.marker(engine::kSerializable).field("strings", &Translation::strings);
  }
};

}  // namespace lib
