#pragma once

#include <stdexcept>
#include <string_view>

#include "lib/localisation/Translation.h"

namespace lib {

// The readable form that language files are written from: one entry per line as "number = text", blank
// lines and lines starting with '#' ignored. Numbers not given stay missing entries.
namespace LanguageSource {

// The largest entry number a source may use, so a typing slip cannot make a huge table.
inline constexpr int kMaxIndex = 9999;

// Why a source cannot be read: the message names the line.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The table a source describes; an Error for a line without " = ", a number that is not one, out of
// range or given twice.
Translation parse(std::string_view source);

}  // namespace LanguageSource

}  // namespace lib
