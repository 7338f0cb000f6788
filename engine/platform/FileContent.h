#pragma once

#include <filesystem>
#include <string>

namespace engine {

// What reading a file the game keeps found. Files in the data folder are outside input: anything may
// stand in their place, a folder, a FIFO or a device, and none of them may block or crash the start.
struct FileContent {
  enum class Status {
    // Nothing stands at the path.
    Missing,
    // A regular file, read whole into `bytes`.
    Read,
    // Something stands at the path but could not be read: `problem` says why.
    Unreadable,
  };

  Status status = Status::Missing;
  std::string bytes;
  std::string problem;

  // Reads a regular file whole. The kind is checked on a descriptor opened without blocking, so a
  // FIFO in the file's place is refused at once rather than waited on.
  static FileContent read(const std::filesystem::path& file);
};

}  // namespace engine
