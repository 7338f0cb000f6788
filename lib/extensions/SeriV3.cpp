/*
 * Formats the vector as bracketed text and registers its three floats with reflection under the
 * names used when serialising.
 */
#include "lib/extensions/SeriV3.h"

#include <fmt/format.h>

#include "engine/core/TextFormat.h"

namespace lib {

std::string SeriV3::ToString() const {
  using engine::text::defaultForm;
  return fmt::format("[x={}, y={}, z={}]", defaultForm(x), defaultForm(y), defaultForm(z));
}

void SeriV3::reflect(engine::TypeBuilder<SeriV3>& type) {
  type.marker(engine::kSerializable).field("x", &SeriV3::x).field("y", &SeriV3::y).field("z", &SeriV3::z);
}

}  // namespace lib
