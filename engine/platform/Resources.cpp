/*
 * Turns resource paths into files under one assets folder and reads them whole. A lookup goes
 * through accept() first, which logs a refusal, and only then does findFile() join the path to the
 * root, so the part added to the root holds no ".." segment. The root is found lazily: the first
 * call that needs it runs the search and keeps the answer in root_ until setAssetsRoot() changes
 * it.
 */
#include "engine/platform/Resources.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Paths can hold anything a stored text holds; the log shows them quoted and escaped.
std::string quoted(std::string_view path) {
  // The replace handler swaps invalid UTF-8 for a substitute character; the default one throws, so
  // logging a bad path would itself fail.
  return nlohmann::json(std::string(path)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::filesystem::path searchAssetsRoot() {
  // An empty variable counts as unset. A set one is taken as it is, with no check for
  // settings.json.
  if (const char* fromEnvironment = std::getenv("TURFMARK_ASSETS"); fromEnvironment && *fromEnvironment) {
    return fromEnvironment;
  }
  std::error_code error;
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) {
    for (std::filesystem::path folder = executable.parent_path(); !folder.empty();
         folder = folder.parent_path()) {
      if (std::filesystem::is_regular_file(folder / "assets" / "settings.json", error))
        return folder / "assets";
      // An installed game: <prefix>/bin/turfmark reads <prefix>/share/.../assets.
      const std::filesystem::path installed = folder / TURFMARK_INSTALLED_ASSETS;
      if (std::filesystem::is_regular_file(installed / "settings.json", error)) return installed;
      // The parent of "/" is "/" itself, never an empty path, so without this break the walk would
      // not end.
      if (folder == folder.parent_path()) break;
    }
  }
#ifdef TURFMARK_SOURCE_ASSETS
  return TURFMARK_SOURCE_ASSETS;
#else
  log::warning("No assets folder found beside the executable; reading assets from ./assets");
  return "assets";
#endif
}

}  // namespace

Resources& Resources::global() {
  static Resources instance;
  return instance;
}

void Resources::setAssetsRoot(const std::filesystem::path& root) {
  root_ = root;
}

const std::filesystem::path& Resources::assetsRoot() {
  if (root_.empty()) root_ = searchAssetsRoot();
  return root_;
}

std::string_view Resources::refusal(std::string_view path) {
  if (path.empty()) return "empty";
  // System calls stop at a NUL, so the file opened would differ from the path that was checked.
  if (path.find('\0') != std::string_view::npos) return "holds a NUL";
  if (path.find('\\') != std::string_view::npos) return "holds a backslash";
  // Joining an absolute path with operator/ would drop the assets root altogether.
  if (path.front() == '/') return "absolute";
  if (path.back() == '/') return "ends with '/'";
  std::size_t start = 0;
  // For "Teams/France" (12 characters) the segments are 0 to 5 and 6 to 12; start then becomes 13
  // and the loop ends. In "a//b" the second segment starts and ends at 2, so it is empty and
  // refused.
  while (start <= path.size()) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    const std::string_view segment = path.substr(start, end - start);
    if (segment.empty()) return "has an empty segment";
    if (segment == "..") return "climbs out with ..";
    if (segment == ".") return "has a . segment";
    start = end + 1;
  }
  return {};
}

bool Resources::accept(std::string_view path) const {
  const std::string_view why = refusal(path);
  if (why.empty()) return true;
  log::warning(fmt::format("Refused resource path {}: {}", quoted(path), why));
  return false;
}

void Resources::reportMissing(std::string_view path) {
  log::warning(fmt::format("Resource not found: {} (assets in {})", quoted(path), assetsRoot().string()));
}

std::optional<std::filesystem::path> Resources::locate(std::string_view path) {
  if (!accept(path)) return std::nullopt;
  return findFile(path);
}

std::optional<std::filesystem::path> Resources::findFile(std::string_view path) {
  const std::filesystem::path asGiven = assetsRoot() / std::string(path);
  std::error_code error;
  if (std::filesystem::is_regular_file(asGiven, error)) return asGiven;
  for (const std::string_view extension : kExtensions) {
    std::filesystem::path candidate = asGiven;
    // Appends to the name instead of replacing an ending: "v1.2" is tried as "v1.2.xml".
    candidate += extension;
    if (std::filesystem::is_regular_file(candidate, error)) return candidate;
  }
  return std::nullopt;
}

std::optional<std::string> Resources::readFile(std::string_view path) {
  if (!accept(path)) return std::nullopt;
  const std::optional<std::filesystem::path> file = findFile(path);
  if (!file) {
    reportMissing(path);
    return std::nullopt;
  }
  std::ifstream in(*file, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  // Tests the input, not content: inserting an empty file sets the fail bit on content, yet an
  // empty file is a valid, empty result.
  if (!in) {
    log::warning(fmt::format("Cannot read the resource file {}", file->string()));
    return std::nullopt;
  }
  return std::move(content).str();
}

std::optional<std::string> Resources::loadText(std::string_view path) {
  return readFile(path);
}

std::optional<std::vector<std::uint8_t>> Resources::loadBytes(std::string_view path) {
  std::optional<std::string> content = readFile(path);
  if (!content) return std::nullopt;
  // Each char converts modulo 256, so a byte held as -1 comes out as 255.
  return std::vector<std::uint8_t>(content->begin(), content->end());
}

}  // namespace engine
