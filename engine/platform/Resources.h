#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/ResourceRegistry.h"

namespace engine {

// The game's read-only data by resource path ("Teams/France", "Sound/shoot"): files of the assets
// folder, and objects that our generators put in the registry. Paths come from stored texts such as
// team names, so any path that could reach outside the assets is refused.
class Resources {
 public:
  // The endings tried after the path as given, in order: "Teams/France" finds "Teams/France.xml".
  static constexpr std::array<std::string_view, 4> kExtensions = {".xml", ".txt", ".json", ".bytes"};

  // Resources whose assets folder is found on first use (see assetsRoot()).
  Resources() = default;
  Resources(const Resources&) = delete;
  Resources& operator=(const Resources&) = delete;

  // The resources the game uses.
  static Resources& global();

  // Reads assets from this folder from now on; an empty path goes back to searching for it.
  void setAssetsRoot(const std::filesystem::path& root);
  // The assets folder: the one set, else $TURFMARK_ASSETS, else the nearest "assets" folder with a
  // settings.json beside the executable or above it, or an installed one (share/turfmark/assets
  // under a folder above the executable), else the source tree's.
  const std::filesystem::path& assetsRoot();

  // The whole file as text; empty when the path is refused or no file matches (both logged).
  std::optional<std::string> loadText(std::string_view path);
  // The whole file as bytes; empty when the path is refused or no file matches (both logged).
  std::optional<std::vector<std::uint8_t>> loadBytes(std::string_view path);
  // The file that a path names, trying the endings; empty when refused (logged) or missing (silent).
  std::optional<std::filesystem::path> locate(std::string_view path);

  // The generated object under this path as this type; empty when refused, missing or of another
  // type (all logged).
  template <class T>
  std::shared_ptr<T> get(std::string_view path) {
    if (!accept(path)) return nullptr;
    std::shared_ptr<T> object = registry_.get<T>(path);
    if (!object) reportMissing(path);
    return object;
  }
  // Where the generators put what they make.
  ResourceRegistry& registry() { return registry_; }

  // Why a path is refused (it is empty, absolute, has a backslash, a NUL, an empty, "." or ".."
  // segment, or ends with '/'); empty for a path that stays inside the assets.
  static std::string_view refusal(std::string_view path);

 private:
  bool accept(std::string_view path) const;
  void reportMissing(std::string_view path);
  std::optional<std::filesystem::path> findFile(std::string_view path);
  std::optional<std::string> readFile(std::string_view path);

  std::filesystem::path root_;
  ResourceRegistry registry_;
};

}  // namespace engine
