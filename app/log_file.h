#pragma once
// The log file of a window run: $XDG_STATE_HOME/yumstreet/yumstreet.log, or
// ~/.local/state/yumstreet/yumstreet.log. Each run starts it afresh.
#include <cstdio>
#include <string>

namespace app {

// The folder from the environment; empty when neither XDG_STATE_HOME nor HOME is set.
std::string log_folder();

class LogFile {
 public:
  LogFile() = default;
  ~LogFile();
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;

  // Makes the folder and opens the file; false with `error` naming the path and the cause.
  bool open(const std::string& folder, std::string& error);
  std::FILE* stream() const { return file_; }
  const std::string& path() const { return path_; }

 private:
  std::FILE* file_ = nullptr;
  std::string path_;
};

}  // namespace app
