#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Reflection.h"

namespace lib {

// Switches the current language when "SetLanguage" is called on it by name with a language number, as a
// menu item's message does.
class LanguageSwitch : public engine::Behaviour {
 public:
  static void reflect(engine::TypeBuilder<LanguageSwitch>& t) {
    t.base<engine::Behaviour>().operation("SetLanguage", &LanguageSwitch::SetLanguage);
  }

  void SetLanguage(int language);
};

}  // namespace lib
