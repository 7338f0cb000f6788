#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "lib/localisation/LanguageSource.h"

namespace lib {

// The bytes of a language file: a Translation in the binary object format.
namespace LanguageFile {

// The file for a readable source; a LanguageSource::Error when the source cannot be read.
std::vector<std::uint8_t> fromSource(std::string_view source);

}  // namespace LanguageFile

}  // namespace lib
