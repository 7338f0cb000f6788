/*
 * Stores reflected objects as files in the data folder and reads them back. Writing checks the
 * type, the value and the name before ObjectFormat::write and writeFile run. Reading goes through
 * fileToRead and readFile to deserializeFromBytes, which resources use as well. The two file
 * readers differ in how they fail: deserializeFromFile lets a read error out as an exception,
 * while loadFromFile logs it and returns false.
 */
#include "lib/serialisation/ObjectFiles.h"

#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/platform/DataDirectory.h"
#include "engine/platform/Resources.h"
#include "lib/serialisation/HeldValue.h"
#include "lib/serialisation/ObjectFormat.h"
#include "lib/serialisation/SerializationError.h"

namespace lib {

namespace fs = std::filesystem;

namespace {

// Compares whole path elements, not text: from /data, the path /data/saves/a is "saves/a" and
// inside, while /database/a is "../database/a" and outside. An empty result means no relative path
// exists, for example between different roots, and counts as outside.
bool inside(const fs::path& path, const fs::path& folder) {
  const fs::path relative = path.lexically_relative(folder);
  return !relative.empty() && *relative.begin() != "..";
}

// The file a name stands for, or nothing (logged) when the name would leave the data folder.
std::optional<fs::path> resolve(std::string_view fileName, bool prependDataPath) {
  std::error_code error;
  const fs::path folder = fs::weakly_canonical(dataPath(), error);
  if (prependDataPath) {
    // Checked before joining, because the path operator / drops the folder when its right side is
    // absolute.
    const std::string_view refusal = engine::Resources::refusal(fileName);
    if (!refusal.empty()) {
      engine::log::error(fmt::format("Refused the file name \"{}\": {}", fileName, refusal));
      return std::nullopt;
    }
  }
  const fs::path path = prependDataPath ? folder / fs::path(fileName) : fs::path(fileName);
  // Resolved through symbolic links, so that a link cannot lead a name outside either.
  const fs::path resolved = fs::weakly_canonical(fs::absolute(path, error), error);
  // A path that could not be resolved is refused like one that leads outside.
  if (error || !inside(resolved, folder)) {
    engine::log::error(
        fmt::format("Refused the file name \"{}\": it leads outside {}", fileName, folder.string()));
    return std::nullopt;
  }
  return path;
}

std::vector<std::uint8_t> readFile(const fs::path& path) {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(path, error);
  if (error) throw SerializationError(fmt::format("Cannot read {}: {}", path.string(), error.message()));
  // Tested before the buffer is allocated, so an oversized file costs no memory. A file of exactly
  // kMaxObjectFileSize bytes still passes.
  if (size > kMaxObjectFileSize) {
    throw SerializationError(
        fmt::format("Cannot read {}: {} bytes is more than object files hold", path.string(), size));
  }
  std::ifstream in(path, std::ios::binary);
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Also catches a file that could not be opened and one that shrank after its size was taken.
  if (!in || in.gcount() != static_cast<std::streamsize>(bytes.size())) {
    throw SerializationError(fmt::format("Cannot read {}", path.string()));
  }
  return bytes;
}

// Writes beside the file and renames, so that a failure never leaves half a file in its place.
void writeFile(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
  if (path.has_parent_path()) fs::create_directories(path.parent_path());
  // The suffix goes after the whole name, so "save.dat" is written as "save.dat.tmp" in the same
  // folder, and the rename need not cross file systems.
  const fs::path temporary = path.string() + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so an error that shows only then, such as a full disk, is seen
    // by the check below. The destructor would swallow it.
    out.close();
    if (!out) {
      fs::remove(temporary);
      throw fs::filesystem_error("Cannot write", temporary, std::make_error_code(std::errc::io_error));
    }
  }
  // Reached only after a complete write; it replaces an existing file of that name.
  fs::rename(temporary, path);
}

// The existing file a name stands for; nothing when the name is refused or the file is missing, which
// is logged with the path in `missing`.
std::optional<fs::path> fileToRead(const engine::TypeInfo& type, std::string_view fileName,
                                   bool prependDataPath, fmt::format_string<std::string> missing) {
  // Comes first, so an unsuitable type raises its error whether or not the file exists.
  ObjectFormat::requireSerializable(type);
  std::optional<fs::path> path = resolve(fileName, prependDataPath);
  if (path && !fs::exists(*path)) {
    engine::log::info(fmt::format(missing, path->string()));
    return std::nullopt;
  }
  return path;
}

}  // namespace

fs::path dataPath() {
  return engine::DataDirectory::path();
}

void serializeToFile(const engine::TypeInfo& type, const void* value, std::string_view fileName,
                     bool prependDataPath) {
  ObjectFormat::requireSerializable(type);
  // An empty optional or shared pointer ends here, before the name is resolved, so an existing
  // file keeps its contents.
  if (!heldValue(type, value).value) {
    throw SerializationError("Cannot serialize null " + type.element()->name());
  }
  const std::optional<fs::path> path = resolve(fileName, prependDataPath);
  if (!path) return;
  // Errors from building the bytes are logged here too, not only those from the disk. The checks
  // above stay outside the try and reach the caller.
  try {
    writeFile(*path, ObjectFormat::write(type, value));
  } catch (const std::exception& e) {
    engine::log::error(e.what());
  }
}

bool deserializeFromFile(const engine::TypeInfo& type, void* target, std::string_view fileName,
                         bool prependDataPath) {
  const std::optional<fs::path> path = fileToRead(type, fileName, prependDataPath, "File {} doesn't exist");
  if (!path) return false;
  // Not caught here: false means only a refused name or a missing file, and bad data reaches the
  // caller as an exception.
  deserializeFromBytes(type, target, readFile(*path));
  return true;
}

bool loadFromFile(const engine::TypeInfo& type, void* target, std::string_view fileName,
                  bool prependDataPath) {
  const std::optional<fs::path> path =
      fileToRead(type, fileName, prependDataPath, "{} doesn't exist, returning default");
  if (!path) return false;
  // Covers reading and decoding only; a type that is not serializable has already raised its error
  // in fileToRead.
  try {
    deserializeFromBytes(type, target, readFile(*path));
  } catch (const std::exception& e) {
    engine::log::error(fmt::format("Could not load {} from {} ({})", type.name(), fileName, e.what()));
    return false;
  }
  return true;
}

void deserializeFromBytes(const engine::TypeInfo& type, void* target, std::span<const std::uint8_t> bytes) {
  // A false result from read becomes an exception, so callers need to handle only one kind of
  // failure.
  if (!ObjectFormat::read(bytes, type, target)) throw SerializationError("The data holds no " + type.name());
}

void deserializeFromResource(const engine::TypeInfo& type, void* target, std::string_view resource) {
  const std::optional<std::vector<std::uint8_t>> bytes = engine::Resources::global().loadBytes(resource);
  if (!bytes) {
    engine::log::error(fmt::format("Couldn't load from {}", resource));
    // A missing resource returns normally, whereas unreadable bytes raise a SerializationError
    // below.
    return;
  }
  deserializeFromBytes(type, target, *bytes);
}

}  // namespace lib
