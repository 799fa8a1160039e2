/*
 * Picks the log folder from the environment and owns the stream opened in it. The stream is closed
 * with the object, so whoever was given stream() must have stopped writing by then.
 */
#include "app/log_file.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace app {

std::string log_folder() {
  const char* state = std::getenv("XDG_STATE_HOME");
  // The base directory rules ignore a relative path.
  if (state != nullptr && state[0] == '/') return std::string(state) + "/yumstreet";
  // Also reached when XDG_STATE_HOME is set but relative.
  const char* home = std::getenv("HOME");
  if (home != nullptr && *home != '\0') return std::string(home) + "/.local/state/yumstreet";
  return "";
}

LogFile::~LogFile() {
  if (file_ != nullptr) std::fclose(file_);
}

bool LogFile::open(const std::string& folder, std::string& error) {
  if (folder.empty()) {
    error = "no folder for the log file (neither XDG_STATE_HOME nor HOME is set)";
    return false;
  }
  std::error_code ec;
  // A folder that already exists is no error.
  std::filesystem::create_directories(folder, ec);
  if (ec) {
    error = "cannot make the log folder " + folder + ": " + ec.message();
    return false;
  }
  // Set before the file is opened, so path() names it even when that fails.
  path_ = folder + "/yumstreet.log";
  file_ = std::fopen(path_.c_str(), "w");
  if (file_ == nullptr) {
    error = "cannot write the log file " + path_ + ": " + std::strerror(errno);
    return false;
  }
  return true;
}

}  // namespace app
