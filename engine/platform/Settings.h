#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace engine {

// The build's web addresses and advert identifiers: assets/settings.json, overridden key by key by
// settings.json in the data folder. Values compiled in stand behind both, so a missing or broken
// file never leaves a key empty. The application names its keys and their compiled-in values with
// setBuiltIn before the settings are first used; a file's key it did not name is reported and ignored.
class Settings {
 public:
  // Settings holding the compiled-in values.
  Settings();

  // The settings the game uses, loaded on first use from the usual files (so the data folder must be
  // chosen before the first use).
  static Settings& global();
  // Every key with its compiled-in value.
  static const std::map<std::string, std::string, std::less<>>& builtIn();

  // Starts again from the compiled-in values and applies assets/settings.json, then the data
  // folder's settings.json.
  void load();
  // The same from these files; a missing user file is no error.
  void load(const std::filesystem::path& buildFile, const std::filesystem::path& userFile);

  // The value of a key; empty for a key that does not exist.
  std::string text(std::string_view key) const;

  // The application's keys with their compiled-in values, for every Settings made from now on.
  static void setBuiltIn(std::map<std::string, std::string, std::less<>> values);

 private:
  // Applies a file's values over the current ones; a broken file changes nothing (logged).
  void apply(const std::filesystem::path& file, bool mustExist, std::string_view fallback);

  std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace engine
