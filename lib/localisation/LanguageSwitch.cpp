/*
 * Passes the number on to the language setting all translators share.
 */
#include "lib/localisation/LanguageSwitch.h"

#include "lib/localisation/Translator.h"

namespace lib {

void LanguageSwitch::SetLanguage(int language) {
  Translator::setLanguage(language);
}

}  // namespace lib
