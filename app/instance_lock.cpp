/*
 * Opens or creates a lock file and takes a non-blocking exclusive flock on it; the lock lasts as
 * long as the descriptor kept in fd_ stays open.
 */
#include "app/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace app {

InstanceLock::~InstanceLock() {
  if (fd_ >= 0) ::close(fd_);
}

InstanceLock::Result InstanceLock::take(const std::string& path, std::string& error) {
  std::error_code ec;
  const std::filesystem::path parent = std::filesystem::path(path).parent_path();
  // A failure here is not checked, as the open below then fails and reports it.
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  // Close-on-exec: a browser the game starts must not keep the game's lock after it ends.
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) {
    error = "cannot make the lock file " + path + ": " + std::strerror(errno);
    return Result::Failed;
  }
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    // Saved first because close() may change errno.
    const int why = errno;
    ::close(fd);
    if (why == EWOULDBLOCK) return Result::Taken;
    error = "cannot lock " + path + ": " + std::strerror(why);
    return Result::Failed;
  }
  // The earlier lock is dropped only once the new one is held.
  if (fd_ >= 0) ::close(fd_);
  fd_ = fd;
  return Result::Held;
}

}  // namespace app
