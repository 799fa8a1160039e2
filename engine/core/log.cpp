/*
 * Routes log text to the current world's Log, which echoes it to the chosen streams and keeps it
 * in a list for later queries. With no world, the text goes to stderr alone, without a level tag,
 * and is not kept.
 */
#include "engine/core/log.h"

#include <cstdio>

#include "engine/core/world.h"

namespace stage {

void Log::write(LogLevel level, const std::string& text) {
  if (echo_) {
    const char* tag =
        level == LogLevel::Debug ? "" : (level == LogLevel::Warning ? "warning: " : "error: ");
    std::FILE* stream = level == LogLevel::Debug ? targets_.lines : targets_.problems;
    if (stream != nullptr) std::fprintf(stream, "%s%s\n", tag, text.c_str());
    // If the file is also the stream just used, the line is not written twice.
    if (targets_.file != nullptr && targets_.file != stream) {
      std::fprintf(targets_.file, "%s%s\n", tag, text.c_str());
      std::fflush(targets_.file);
    }
  }
  // Keeps memory bounded on very long runs.
  if (lines_.size() >= 100000) lines_.erase(lines_.begin(), lines_.begin() + 50000);
  // Added after the trim, so the list never holds more than 100000 lines.
  lines_.push_back({level, text});
}

// Matches the whole text of a line, not a part of it.
bool Log::contains(const std::string& text) const {
  return count(text) > 0;
}

int Log::count(const std::string& text) const {
  int n = 0;
  for (const auto& l : lines_)
    if (l.text == text) ++n;
  return n;
}

namespace {
void emit(LogLevel level, const std::string& text) {
  if (World* w = World::current_or_null()) {
    w->log().write(level, text);
  } else {
    std::fprintf(stderr, "%s\n", text.c_str());
  }
}
}  // namespace

void log_debug(const std::string& text) {
  emit(LogLevel::Debug, text);
}
void log_warning(const std::string& text) {
  emit(LogLevel::Warning, text);
}
void log_error(const std::string& text) {
  emit(LogLevel::Error, text);
}

}  // namespace stage
