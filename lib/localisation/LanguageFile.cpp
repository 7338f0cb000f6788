/*
 * Parses a readable source into a Translation and serialises that table through its reflected
 * type.
 */
#include "lib/localisation/LanguageFile.h"

#include "lib/serialisation/ObjectFormat.h"

namespace lib::LanguageFile {

std::vector<std::uint8_t> fromSource(std::string_view source) {
  const Translation table = LanguageSource::parse(source);
  return ObjectFormat::write(engine::Reflection::typeOf<Translation>(), &table);
}

}  // namespace lib::LanguageFile
