#include "engine/platform/DataDirectory.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr const char* kFolderName = "turfmark";

std::filesystem::path& overrideFolder() {
  static std::filesystem::path folder;
  return folder;
}

std::filesystem::path homeFolder() {
  const char* home = std::getenv("HOME");
  if (home && *home) return home;
  // A service started without HOME still has a home in the user database.
  if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir && *entry->pw_dir) {
    return entry->pw_dir;
  }
  return {};
}

}  // namespace

void DataDirectory::setOverride(const std::filesystem::path& folder) {
  overrideFolder() = folder;
}

std::filesystem::path DataDirectory::resolve() {
  if (!overrideFolder().empty()) return overrideFolder();
  // A relative XDG_DATA_HOME is invalid by its own rules and would depend on the working folder.
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg && std::filesystem::path(xdg).is_absolute())
    return std::filesystem::path(xdg) / kFolderName;
  const std::filesystem::path home = homeFolder();
  if (!home.empty()) return home / ".local" / "share" / kFolderName;
  std::error_code error;
  return std::filesystem::current_path(error) / kFolderName;
}

std::filesystem::path DataDirectory::path() {
  const std::filesystem::path folder = resolve();
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error)
    log::error(fmt::format("Cannot create the data folder {}: {}", folder.string(), error.message()));
  return folder;
}

}  // namespace engine
