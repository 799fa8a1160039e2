#pragma once
// Debug lines and warnings: to a list that tests read, and echoed where the program says
// (debug lines to one stream, warnings and errors to another, everything to a log file).
#include <cstdio>
#include <string>
#include <vector>

namespace stage {

enum class LogLevel { Debug, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

// Where echoed lines go; a null stream takes nothing. The streams stay the caller's.
struct LogTargets {
  std::FILE* lines = stderr;     // debug lines
  std::FILE* problems = stderr;  // warnings and errors
  std::FILE* file = nullptr;     // every line, flushed at once so a crash loses none
};

class Log {
 public:
  void write(LogLevel level, const std::string& text);
  const std::vector<LogLine>& lines() const { return lines_; }
  bool contains(const std::string& text) const;
  int count(const std::string& text) const;
  void clear() { lines_.clear(); }
  void set_echo(bool echo) { echo_ = echo; }
  void set_targets(const LogTargets& targets) { targets_ = targets; }

 private:
  std::vector<LogLine> lines_;
  bool echo_ = true;
  LogTargets targets_;
};

// The current world's log (stderr only when no world runs).
void log_debug(const std::string& text);
void log_warning(const std::string& text);
void log_error(const std::string& text);

}  // namespace stage
