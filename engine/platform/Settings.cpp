/*
 * Fills one map of texts by laying files over the compiled-in values. load() resets the map, then
 * calls apply() for the build's file and after it the user's, so the second overrides the first.
 * The compiled-in map plays two parts: it gives the starting values and it lists the keys that a
 * file may set.
 */
#include "engine/platform/Settings.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/DataDirectory.h"
#include "engine/platform/FileContent.h"
#include "engine/platform/Resources.h"

namespace engine {

namespace {

constexpr const char* kBuildFile = "settings.json";

// A static inside a function is built on first use, so this works even when called while other
// files' globals are being initialised.
std::map<std::string, std::string, std::less<>>& installedBuiltIn() {
  static std::map<std::string, std::string, std::less<>> values;
  return values;
}

}  // namespace

const std::map<std::string, std::string, std::less<>>& Settings::builtIn() {
  return installedBuiltIn();
}

void Settings::setBuiltIn(std::map<std::string, std::string, std::less<>> values) {
  // A Settings made earlier keeps its own copy until its load() runs again.
  installedBuiltIn() = std::move(values);
}

Settings::Settings() : values_(builtIn()) {}

Settings& Settings::global() {
  // Loading happens inside the static's initialiser, so it runs once and no caller sees the
  // instance half loaded.
  static Settings instance = [] {
    Settings settings;
    settings.load();
    return settings;
  }();
  return instance;
}

void Settings::load() {
  load(Resources::global().assetsRoot() / kBuildFile,
       DataDirectory::resolve() / DataDirectory::kSettingsFile);
}

void Settings::load(const std::filesystem::path& buildFile, const std::filesystem::path& userFile) {
  values_ = builtIn();
  apply(buildFile, true, "using the built-in settings");
  apply(userFile, false, "ignoring it");
}

void Settings::apply(const std::filesystem::path& file, bool mustExist, std::string_view fallback) {
  const FileContent content = FileContent::read(file);
  if (content.status == FileContent::Status::Missing) {
    if (mustExist) log::error(fmt::format("The settings file {} is missing; {}", file.string(), fallback));
    return;
  }
  const auto broken = [&](std::string_view why) {
    log::error(fmt::format("The settings file {} is broken ({}); {}", file.string(), why, fallback));
  };
  if (content.status == FileContent::Status::Unreadable) return broken("cannot be read: " + content.problem);

  nlohmann::json document;
  try {
    document = nlohmann::json::parse(content.bytes);
  } catch (const nlohmann::json::exception& e) {
    // Not only syntax: a number beyond any double is an out-of-range error of its own.
    return broken(e.what());
  }
  if (!document.is_object()) return broken("not a JSON object");
  // Every value is checked before any is taken, so a broken file changes nothing.
  std::map<std::string, std::string, std::less<>> taken;
  for (const auto& [key, value] : document.items()) {
    // This check comes before the one for unknown keys, so a number under an unknown key also
    // rejects the whole file.
    if (!value.is_string()) return broken(fmt::format("the value of \"{}\" is not a text", key));
    if (!builtIn().contains(key)) {
      log::warning(
          fmt::format("The settings file {} has an unknown key \"{}\"; ignoring it", file.string(), key));
      continue;
    }
    taken[key] = value.get<std::string>();
  }
  for (auto& [key, value] : taken) values_[key] = std::move(value);
}

std::string Settings::text(std::string_view key) const {
  const auto it = values_.find(key);
  // An unknown key and a key whose value is empty look the same to the caller.
  return it == values_.end() ? std::string() : it->second;
}

}  // namespace engine
