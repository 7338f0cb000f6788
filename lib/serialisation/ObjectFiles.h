#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

#include "engine/core/Reflection.h"

namespace lib {

// The folder the file operations keep their files in: the runtime's data folder.
std::filesystem::path dataPath();

// The largest file the file operations read.
inline constexpr std::uintmax_t kMaxObjectFileSize = 64u << 20;

// The type-erased forms of the operations below.
void serializeToFile(const engine::TypeInfo& type, const void* value, std::string_view fileName,
                     bool prependDataPath);
bool deserializeFromFile(const engine::TypeInfo& type, void* target, std::string_view fileName,
                         bool prependDataPath);
bool loadFromFile(const engine::TypeInfo& type, void* target, std::string_view fileName,
                  bool prependDataPath);
void deserializeFromBytes(const engine::TypeInfo& type, void* target, std::span<const std::uint8_t> bytes);
void deserializeFromResource(const engine::TypeInfo& type, void* target, std::string_view resource);

// File names are outside input (they may come from stored texts): with `prependDataPath` the name is
// relative to the data folder and may not climb out of it (no absolute path, "..", backslash or empty
// segment); without it the name is a path as given, which must lie inside the data folder. A refused
// name is logged as an error and nothing is read or written.

// Writes o to the file in the object format, replacing the file only once it is written whole. A
// SerializationError for a type that is not serializable or for an o that holds nothing; any failure
// to write is logged as an error.
template <class T>
void SerializeToFile(const T& o, std::string_view fileName, bool prependDataPath) {
  serializeToFile(engine::Reflection::typeOf<T>(), &o, fileName, prependDataPath);
}

// Reads the file into target: false (logged) when the file does not exist; data that cannot be read
// raises a SerializationError, leaving target as it was.
template <class T>
bool DeserializeFromFile(T& target, std::string_view fileName, bool prependDataPath) {
  return deserializeFromFile(engine::Reflection::typeOf<T>(), &target, fileName, prependDataPath);
}

// The object the file holds, or nothing when it does not exist or cannot be read (both logged).
template <class T>
std::optional<T> DeserializeFromFile(std::string_view fileName, bool prependDataPath) {
  std::optional<T> result(std::in_place);
  if (!loadFromFile(engine::Reflection::typeOf<T>(), &*result, fileName, prependDataPath))
    return std::nullopt;
  return result;
}

// Reads a T from bytes of the object format into target; a SerializationError, leaving target as it
// was, when they hold something else or cannot be read.
template <class T>
void DeserializeFromBytes(T& target, std::span<const std::uint8_t> bytes) {
  deserializeFromBytes(engine::Reflection::typeOf<T>(), &target, bytes);
}

// Reads a T from the bytes of a resource ("Languages/English"); a missing resource is logged as the
// error "Couldn't load from <path>" and leaves target as it was.
template <class T>
void DeserializeFromResource(T& target, std::string_view resource) {
  deserializeFromResource(engine::Reflection::typeOf<T>(), &target, resource);
}

}  // namespace lib
