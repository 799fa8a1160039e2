#pragma once
// Debug lines and warnings: to stderr and to a list that tests read.
#include <string>
#include <vector>

namespace stage {

enum class LogLevel { Debug, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

class Log {
 public:
  void write(LogLevel level, const std::string& text);
  const std::vector<LogLine>& lines() const { return lines_; }
  bool contains(const std::string& text) const;
  int count(const std::string& text) const;
  void clear() { lines_.clear(); }
  void set_echo(bool echo) { echo_ = echo; }

 private:
  std::vector<LogLine> lines_;
  bool echo_ = true;
};

// The current world's log (stderr only when no world runs).
void log_debug(const std::string& text);
void log_warning(const std::string& text);
void log_error(const std::string& text);

}  // namespace stage
