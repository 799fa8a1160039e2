#pragma once
// One copy of the game per set of user folders. A copy holds an exclusive lock on a file beside
// what it writes (the preference file, the log); a second copy on the same folders finds it
// held and stops before it reads or writes anything there. The system lets go of the lock
// however the holder ends (quit, crash, kill), so nothing is ever left that stops a start.
#include <string>

namespace app {

class InstanceLock {
 public:
  enum class Result { Held, Taken, Failed };

  InstanceLock() = default;
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  // Makes the folder and the file when needed. Taken: another copy holds it. Failed: the lock
  // could not be made at all (`error` says why); the caller decides whether to go on.
  Result take(const std::string& path, std::string& error);

 private:
  int fd_ = -1;
};

}  // namespace app
