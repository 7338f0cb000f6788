#pragma once

#include <filesystem>

namespace engine {

// The folder that holds what the game writes about its player: preferences, log, settings override.
class DataDirectory {
 public:
  // The preferences file inside the folder.
  static constexpr const char* kPrefsFile = "prefs.json";
  // The log file inside the folder.
  static constexpr const char* kLogFile = "turfmark.log";
  // The user's settings override inside the folder.
  static constexpr const char* kSettingsFile = "settings.json";
  // The scheduled notifications, one JSON line each.
  static constexpr const char* kNotificationsFile = "notifications.jsonl";

  // Uses this folder instead of the usual one (`--data-dir`); an empty path goes back to the usual one.
  static void setOverride(const std::filesystem::path& folder);
  // The folder, created if missing: the override, else $XDG_DATA_HOME/turfmark, else
  // $HOME/.local/share/turfmark.
  static std::filesystem::path path();
  // The folder without creating it.
  static std::filesystem::path resolve();

  // The preferences file, its folder created if missing.
  static std::filesystem::path prefsFile() { return path() / kPrefsFile; }
  // The log file, its folder created if missing.
  static std::filesystem::path logFile() { return path() / kLogFile; }
  // The user's settings override, its folder created if missing.
  static std::filesystem::path settingsFile() { return path() / kSettingsFile; }
};

}  // namespace engine
