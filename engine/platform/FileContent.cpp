/*
 * Reads a file in three steps on one descriptor: open it, check its kind, read to the end. A
 * failure at any step returns a fresh result, so bytes from a read cut short never reach the
 * caller.
 */
#include "engine/platform/FileContent.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

namespace {

FileContent unreadable(std::string problem) {
  FileContent result;
  result.status = FileContent::Status::Unreadable;
  result.problem = std::move(problem);
  return result;
}

}  // namespace

FileContent FileContent::read(const std::filesystem::path& file) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    // A path through something that is not a folder cannot hold a file either.
    if (errno == ENOENT || errno == ENOTDIR) return {};
    return unreadable(std::strerror(errno));
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    // Saved first, since close() may overwrite errno.
    const int code = errno;
    ::close(fd);
    return unreadable(std::strerror(code));
  }
  if (!S_ISREG(info.st_mode)) {
    ::close(fd);
    return unreadable("not a regular file");
  }
  FileContent result;
  result.status = Status::Read;
  char buffer[1 << 16];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    // Zero is the end of the file; a short read only adds what came and goes round again.
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      const int code = errno;
      ::close(fd);
      return unreadable(std::strerror(code));
    }
    result.bytes.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(fd);
  return result;
}

}  // namespace engine
