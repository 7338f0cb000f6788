#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "lib/localisation/LanguageNumbers.h"
#include "lib/localisation/QuillonScriptable.h"
#include "lib/localisation/Translation.h"

namespace lib {

// Numbered texts in the current language. Each language has one file: a resource holding a Translation
// in the binary object format. The current language is shared by every translator; switching it
// reloads each translator in use once.
class Translator : public QuillonScriptable {
 public:
  using Translation = lib::Translation;

  Translator() = default;
  Translator(const Translator&) = delete;
  Translator& operator=(const Translator&) = delete;
  ~Translator() override;

  // Resource paths of the language files, by language number ("Languages/English" under 10).
  std::map<int, std::string> languageFiles;

  // The current language's number; English at the start. Setting another value raises
  // onLanguageChanged; setting the same value does nothing.
  static int Language();
  static void setLanguage(int language);
  static engine::Event<>& onLanguageChanged();

  // Entry `index` with "{N}" as line breaks and "{0}", "{1}", … filled from args ("?" past the last
  // argument). Out-of-range and missing entries give visible markers instead.
  std::string GetString(int index, const std::vector<std::string>& args = {});

  // Loads the current language and follows its changes; the first GetString does it.
  void Initialize();
  // Reads the current language's file again. A missing or unreadable file is logged and leaves no texts,
  // so every entry shows the out-of-range marker.
  void ReloadLanguage();
  // Stops following language changes.
  void Unload();

  // How many entries the loaded language has.
  std::size_t size() const { return currentDictionary.strings.size(); }

 private:
  Translation currentDictionary;
  bool isInitialized = false;
  std::optional<engine::SubscriptionToken> subscription;
};

}  // namespace lib
