#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// An advisory lock on a lock file, held while it lives: processes that take the same lock take turns.
// The kernel drops it when the process dies, so a killed holder never leaves it taken.
class FileLock {
 public:
  // How long acquire() waits for another holder before it gives up, in seconds.
  static constexpr double kPatience = 5.0;

  FileLock(FileLock&& other) noexcept;
  FileLock& operator=(FileLock&&) = delete;
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  ~FileLock();

  // Takes the lock on this file (created if missing, never removed: removing a lock file lets two
  // processes hold locks on two different files). Empty, with `problem` set, when the file cannot be
  // made or the lock stays taken for kPatience.
  static std::optional<FileLock> acquire(const std::filesystem::path& lockFile, std::string& problem);

 private:
  explicit FileLock(int fd) : fd_(fd) {}

  int fd_ = -1;
};

}  // namespace engine
