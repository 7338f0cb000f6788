/*
 * Serves numbered texts from a table loaded for the current language. The first GetString loads
 * the table and subscribes to the shared language event; from then on setLanguage makes the
 * translator reload through that event until Unload.
 */
#include "lib/localisation/Translator.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/platform/Resources.h"
#include "lib/serialisation/ObjectFiles.h"
#include "lib/serialisation/SerializationError.h"

namespace lib {

namespace {

int& currentLanguage() {
  static int language = LanguageNumbers::English;
  return language;
}

void replaceAll(std::string& text, std::string_view what, std::string_view with) {
  // The search resumes after the inserted text, so a replacement containing the pattern cannot
  // loop forever.
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
}

}  // namespace

Translator::~Translator() {
  Unload();
}

int Translator::Language() {
  return currentLanguage();
}

void Translator::setLanguage(int language) {
  if (language == currentLanguage()) return;
  // Stored before the event is raised, because the reloads it triggers read Language().
  currentLanguage() = language;
  onLanguageChanged().raise();
}

engine::Event<>& Translator::onLanguageChanged() {
  static engine::Event<> event;
  return event;
}

std::string Translator::GetString(int index, const std::vector<std::string>& args) {
  if (!isInitialized) Initialize();
  if (index < 0 || std::size_t(index) >= currentDictionary.strings.size())
    return fmt::format("// OOB: {} //", index);
  const std::optional<std::string>& entry = currentDictionary.strings[std::size_t(index)];
  if (!entry) return "// NULL //";
  std::string text = *entry;
  replaceAll(text, "{N}", "\n");
  // Placeholders are numbered from 0 without gaps; the first number missing ends the filling.
  for (std::size_t i = 0; i < 100; ++i) {
    // Doubled braces are literal, so 0 gives "{0}". With the single argument "3", "{0} of {1}"
    // becomes "3 of ?".
    const std::string placeholder = fmt::format("{{{}}}", i);
    if (text.find(placeholder) == std::string::npos) break;
    replaceAll(text, placeholder, i < args.size() ? std::string_view(args[i]) : std::string_view("?"));
  }
  return text;
}

void Translator::Initialize() {
  isInitialized = true;
  // The handler captures this, so the subscription must end before the object does; the destructor
  // sees to that through Unload.
  subscription = onLanguageChanged().subscribe([this] { ReloadLanguage(); });
  ReloadLanguage();
}

void Translator::ReloadLanguage() {
  // Cleared first, so a failed load does not leave the previous language's texts showing.
  currentDictionary = {};
  const auto file = languageFiles.find(Language());
  if (file == languageFiles.end()) {
    engine::log::error(fmt::format("No language file for language {} in {}", Language(), name));
    return;
  }
  const std::optional<std::vector<std::uint8_t>> bytes = engine::Resources::global().loadBytes(file->second);
  if (!bytes) return;
  try {
    DeserializeFromBytes(currentDictionary, *bytes);
  } catch (const SerializationError& error) {
    engine::log::error(fmt::format("Language file {} cannot be read: {}", file->second, error.what()));
    // Drops whatever was filled in before the error.
    currentDictionary = {};
  }
}

// The loaded texts and isInitialized stay, so a later GetString answers from them without
// subscribing again.
void Translator::Unload() {
  if (subscription) onLanguageChanged().unsubscribe(*subscription);
  subscription.reset();
}

}  // namespace lib
