#pragma once

#include <memory>
#include <string>
#include <vector>

#include "lib/localisation/Translator.h"

namespace lib {

// One numbered text of a translator, shown in the current language.
struct Translatable {
  int index = -1;
  std::shared_ptr<Translator> translator;

  // The text with no arguments; a Translatable without translator gives the out-of-range marker.
  std::string ToString() const { return WithArgs({}); }
  operator std::string() const { return ToString(); }
  // The text with its placeholders filled from args.
  std::string WithArgs(const std::vector<std::string>& args) const;
};

}  // namespace lib
