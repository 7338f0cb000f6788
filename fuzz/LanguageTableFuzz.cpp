// Language files and their readable sources are data the game reads at start. Whatever the bytes,
// reading a source either fails with a LanguageSource::Error or gives a table whose file reads back to
// the same table, and reading a language file either fails with a SerializationError or gives a table.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "fuzz/FuzzCheck.h"
#include "lib/localisation/LanguageFile.h"
#include "lib/localisation/LanguageSource.h"
#include "lib/serialisation/ObjectFiles.h"
#include "lib/serialisation/SerializationError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    const lib::Translation table = lib::LanguageSource::parse(text);
    FUZZ_CHECK(table.strings.size() <= std::size_t(lib::LanguageSource::kMaxIndex) + 1);
    lib::Translation readBack;
    lib::DeserializeFromBytes(readBack, lib::LanguageFile::fromSource(text));
    FUZZ_CHECK(readBack.strings == table.strings);
  } catch (const lib::LanguageSource::Error&) {
  }
  try {
    lib::Translation table;
    lib::DeserializeFromBytes(table, std::span(data, size));
  } catch (const lib::SerializationError&) {
  }
  return 0;
}
