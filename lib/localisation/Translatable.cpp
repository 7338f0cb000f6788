/*
 * Delegates to the translator, or builds the marker itself when there is none.
 */
#include "lib/localisation/Translatable.h"

#include <fmt/format.h>

namespace lib {

std::string Translatable::WithArgs(const std::vector<std::string>& args) const {
  if (!translator) return fmt::format("// OOB: {} //", index);
  return translator->GetString(index, args);
}

}  // namespace lib
