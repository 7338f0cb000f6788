#include "engine/platform/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

namespace engine {

FileLock::FileLock(FileLock&& other) noexcept : fd_(other.fd_) {
  other.fd_ = -1;
}

FileLock::~FileLock() {
  // Closing the descriptor releases the lock.
  if (fd_ >= 0) ::close(fd_);
}

std::optional<FileLock> FileLock::acquire(const std::filesystem::path& lockFile, std::string& problem) {
  const int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_NOCTTY | O_CLOEXEC, 0644);
  if (fd < 0) {
    problem =
        std::string("cannot open the lock file ") + lockFile.string() + " (" + std::strerror(errno) + ")";
    return std::nullopt;
  }
  FileLock lock(fd);
  using Clock = std::chrono::steady_clock;
  const auto giveUp = Clock::now() + std::chrono::duration<double>(kPatience);
  // Polled rather than blocking, so a holder that hangs costs a few seconds and one error, not the game.
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    if (errno != EWOULDBLOCK) {
      problem = std::string("cannot lock ") + lockFile.string() + " (" + std::strerror(errno) + ")";
      return std::nullopt;
    }
    if (Clock::now() >= giveUp) {
      problem = "another process has held " + lockFile.string() + " for too long";
      return std::nullopt;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return lock;
}

}  // namespace engine
