#pragma once
// The preference store: integers by key, absent reads 0. Every change is written at once
// (temporary file, flush, rename), so a kill at any moment leaves the last complete state.
#include <functional>
#include <map>
#include <string>

namespace stage {

class Prefs {
 public:
  // Reads the file (empty reads as no values); a damaged one is kept aside as
  // "<file>.damaged" before anything is written over it, and `load_warning` says where and why.
  // A file whose folder cannot be reached (a part of the path is a file, a folder may not be
  // searched) is not damaged: it is said so, nothing is moved, and the values start empty.
  // A read-only store reads the file but never writes, copies or moves it: its changes last
  // for the run only (a tool run beside the game, such as a screenshot).
  explicit Prefs(std::string path, bool read_only = false);

  int get(const std::string& key) const;
  bool has(const std::string& key) const { return values_.count(key) > 0; }
  void set(const std::string& key, int value);
  // Adds to a value and stores it; the sum stops at the largest (or smallest) int, never wraps.
  int add(const std::string& key, int delta);
  const std::string& path() const { return path_; }
  const std::string& load_warning() const { return warning_; }
  // A damaged file made the values start empty (it is kept: set aside, or left where it is).
  bool damaged_at_start() const { return damaged_at_start_; }
  // Why the last write failed; empty once a write succeeds again.
  const std::string& write_error() const { return write_error_; }
  // The first failed write of the run is logged as a warning and calls `tell`; a write that
  // already failed calls it at once. Every later change is written again, without a word.
  void on_first_write_failure(std::function<void()> tell);
  const std::map<std::string, int>& values() const { return values_; }

  // $XDG_DATA_HOME/yumstreet/prefs.json, or ~/.local/share/yumstreet/prefs.json.
  static std::string default_path();

 private:
  void load();
  void move_aside(const std::string& reason);
  std::string folder() const;
  // False, with the system's reason, when the file's folder cannot be reached.
  bool folder_reachable(std::string& why) const;
  std::string aside_path() const;
  bool write();
  bool try_write();
  void report_failure();
  static bool write_file(const std::string& path, const std::string& text, bool replace,
                         std::string& error);
  std::string path_;
  std::map<std::string, int> values_;
  std::string warning_;
  std::string write_error_;
  bool keep_file_ = false;  // damaged and not set aside: never written over
  bool read_only_ = false;
  bool damaged_at_start_ = false;
  // The start could not reach the file: one found there later was never read, and is kept.
  bool unread_ = false;
  bool failure_logged_ = false;
  bool failure_told_ = false;
  std::function<void()> tell_failure_;
};

}  // namespace stage
