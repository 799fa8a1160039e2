/*
 * Keeps whole numbers under text keys in memory and saves the full set to a JSON file whenever one
 * changes. The constructor loads the file once; afterwards get() answers from memory, while set()
 * and add() lead to write(). What load() finds decides later saving: keep_file_ bars replacing a
 * damaged file that could not be set aside, and unread_ bars replacing one that was out of reach.
 * A read-only run writes nothing. When a save fails the values stay in memory and the next change
 * tries again.
 */
#include "engine/data/prefs.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/json_number.h"
#include "engine/core/log.h"
#include "engine/data/data_file.h"
#include "engine/data/quoted_text.h"

namespace stage {

namespace fs = std::filesystem;

std::string Prefs::default_path() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  std::string base;
  // An empty variable counts as unset. With HOME also unset or empty, the path starts at the
  // current folder: "./.local/share".
  if (xdg && *xdg) {
    base = xdg;
  } else {
    const char* home = std::getenv("HOME");
    base = std::string(home && *home ? home : ".") + "/.local/share";
  }
  return base + "/yumstreet/prefs.json";
}

Prefs::Prefs(std::string path, bool read_only) : path_(std::move(path)), read_only_(read_only) {
  load();
}

int Prefs::get(const std::string& key) const {
  auto it = values_.find(key);
  // An unknown key reads as 0, so add() can start a count without a set() first.
  return it == values_.end() ? 0 : it->second;
}

void Prefs::set(const std::string& key, int value) {
  auto it = values_.find(key);
  // An unchanged value costs no disk write. A new key set to 0 is still stored and saved, although
  // get() gives 0 either way.
  if (it != values_.end() && it->second == value) return;
  values_[key] = value;
  write();
}

int Prefs::add(const std::string& key, int delta) {
  // Added as long long, since int overflow is undefined. INT_MAX plus 1 is clamped back to
  // INT_MAX, and set() then finds no change.
  const long long sum = static_cast<long long>(get(key)) + delta;
  const int value = static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
  set(key, value);
  return value;
}

std::string Prefs::aside_path() const {
  std::error_code ec;
  std::string aside = path_ + ".damaged";
  // Tries ".damaged", then ".damaged.1", ".damaged.2" and so on until a name is free.
  // symlink_status looks at a link itself, so a dangling link counts as taken too.
  for (int i = 1; fs::exists(fs::symlink_status(aside, ec)); ++i)
    aside = path_ + ".damaged." + std::to_string(i);
  return aside;
}

void Prefs::load() {
  std::string text, why;
  const ReadResult read = read_regular_file(path_, kPrefsFileLimit, text, why);
  // No file yet is the normal first start: empty values and no warning.
  if (read == ReadResult::Missing) return;
  if (read == ReadResult::Failed) {
    std::string unreachable;
    // In a reachable folder the fault lies with the file itself, for instance a folder in its
    // place or too many bytes, so it is moved aside.
    if (folder_reachable(unreachable)) return move_aside("it " + why);
    // Nothing to set aside: the file may be whole, and is read at a start that reaches it.
    unread_ = true;
    warning_ = "cannot reach the folder '" + folder() + "' of preferences file '" + path_ + "' (" +
               unreachable + "); nothing was moved, and the values start empty";
    return;
  }
  // Must come before parsing: a blank text is a syntax error in JSON and would be set aside as
  // damaged.
  if (text.find_first_not_of(" \t\r\n") == std::string::npos) return;  // no values yet
  nlohmann::json j;
  if (!parse_json_text(text, j, why)) return move_aside("it is " + why);
  if (!j.is_object()) return move_aside("it is not a JSON object");

  std::vector<std::string> bad;
  for (auto& [k, v] : j.items()) {
    long long n = 0;
    // 3000000000 is an integer but above INT_MAX (2147483647), so it is reported as out of range;
    // 2.0 and "5" are not integers and get the other message.
    if (v.is_number_integer() && json_whole(v, INT_MIN, INT_MAX, n, why))
      values_[k] = static_cast<int>(n);
    else if (v.is_number_integer())
      bad.push_back("the value of " + quote(k) + ", " + v.dump() + ", is out of range (" +
                    std::to_string(INT_MIN) + " to " + std::to_string(INT_MAX) + ")");
    else
      bad.push_back("the value of " + quote(k) + " is not a whole number");
  }
  if (bad.empty()) return;
  // The other keys keep their values: the file is copied aside as it was, then rewritten
  // without the values that cannot be held.
  std::string reason = bad[0];
  // Names the first bad value and counts the rest: three bad values read as the first reason "and
  // 2 more".
  if (bad.size() > 1) reason += ", and " + std::to_string(bad.size() - 1) + " more";
  warning_ = "preferences file '" + path_ + "' is damaged (" + reason + "); ";
  if (read_only_) {
    warning_ += "this run only reads it and leaves it as it is";
    return;
  }
  const std::string aside = aside_path();
  std::string error;
  // The copy comes from the text already read and must succeed before write() below replaces the
  // original, or the bad values would be lost.
  if (!write_file(aside, text, false, error)) {
    // Without a copy nothing is written over the file: the values live for this run only.
    keep_file_ = true;
    warning_ += "it could not be copied aside (" + error + "), so it is left as it is";
    return;
  }
  warning_ += "kept it as '" + aside + "'; the other keys keep their values";
  write();
}

std::string Prefs::folder() const {
  const std::string parent = fs::path(path_).parent_path().string();
  // A bare file name has an empty parent, which stat could not look up; "." stands for the current
  // folder.
  return parent.empty() ? "." : parent;
}

bool Prefs::folder_reachable(std::string& why) const {
  const std::string dir = folder();
  struct stat st {};
  if (::stat(dir.c_str(), &st) != 0) {
    why = std::strerror(errno);
    return false;
  }
  if (!S_ISDIR(st.st_mode)) {
    why = "it is a file, not a folder";
    return false;
  }
  // Execute permission on a folder is what allows reaching a file in it by name. Write permission
  // is not tested here; lacking it shows up when saving.
  if (::access(dir.c_str(), X_OK) != 0) {
    why = std::strerror(errno);
    return false;
  }
  return true;
}

// Used when the file as a whole is unusable. load() returns right after it, so the values stay
// empty. A file with just some bad values does not come here and does not set damaged_at_start_.
void Prefs::move_aside(const std::string& reason) {
  // Keep the damaged file for whoever wants to look at it; never overwrite it silently.
  damaged_at_start_ = true;
  if (read_only_) {
    warning_ = "preferences file '" + path_ + "' is damaged (" + reason +
               "); this run only reads it, leaves it as it is and starts from empty values";
    return;
  }
  std::error_code ec;
  const std::string aside = aside_path();
  // The new name is in the same folder, so the contents are not copied and path_ is free for the
  // next save. If this fails, keep_file_ makes try_write() refuse.
  fs::rename(path_, aside, ec);
  warning_ = "preferences file '" + path_ + "' is damaged (" + reason + "); moved it to '" + aside +
             "' and started from empty values";
  if (ec) {
    keep_file_ = true;
    warning_ += " (moving failed: " + ec.message() + "; it is left as it is)";
  }
}

bool Prefs::write_file(const std::string& path, const std::string& text, bool replace,
                       std::string& error) {
  // With replace, an older file is emptied and reused, as for the temporary file. Without it,
  // O_EXCL makes open fail if the name exists, so an earlier damaged copy is not overwritten.
  const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | (replace ? O_TRUNC : O_EXCL);
  int fd = ::open(path.c_str(), flags, 0644);
  if (fd < 0) {
    error = "cannot write '" + path + "': " + std::strerror(errno);
    return false;
  }
  size_t done = 0;
  // write may take fewer bytes than asked, so the loop continues from where the last call stopped.
  while (done < text.size()) {
    ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      break;
    }
    done += static_cast<size_t>(n);
  }
  // A full disk may only say so when the data is flushed or the file closed; a file that did
  // not reach the disk whole must not replace the last good one.
  const bool whole = done == text.size() && ::fsync(fd) == 0;
  // close may change errno, so the reason of a failed write or flush is kept first; below, errno
  // itself is used only when close was what failed.
  const int saved = errno;
  const bool closed = ::close(fd) == 0;
  if (whole && closed) return true;
  error = "cannot write '" + path + "': " + std::strerror(whole ? errno : saved);
  return false;
}

void Prefs::on_first_write_failure(std::function<void()> tell) {
  tell_failure_ = std::move(tell);
  // The constructor may already have tried a save and failed, before a callback could be set; that
  // failure is told now.
  if (!write_error_.empty()) report_failure();
}

void Prefs::report_failure() {
  // Logging and telling have separate flags, because the log line may come before there is a
  // callback.
  if (!failure_logged_) {
    failure_logged_ = true;
    log_warning("preferences file '" + path_ + "' not saved: " + write_error_ +
                "; this run's values last until the game closes, and every change is tried again");
  }
  if (tell_failure_ && !failure_told_) {
    // Set before the call, so a callback that changes a value and fails to save again is not
    // called a second time.
    failure_told_ = true;
    tell_failure_();
  }
}

bool Prefs::write() {
  if (read_only_) return true;  // kept for this run only
  if (!try_write()) {
    report_failure();
    return false;
  }
  // Cleared so that a callback registered later is not told of a failure that has since been
  // overcome.
  write_error_.clear();
  // The file now holds this run's values. Were the flag kept, the next save would find the file
  // and refuse to replace it.
  unread_ = false;
  return true;
}

bool Prefs::try_write() {
  if (keep_file_) {
    write_error_ = "'" + path_ + "' is damaged and could not be set aside, so it is not replaced";
    return false;
  }
  std::error_code ec;
  const fs::path dir = fs::path(path_).parent_path();
  // create_directories also returns false when the folder already exists, so only a set error code
  // means failure.
  if (!dir.empty() && !fs::create_directories(dir, ec) && ec) {
    write_error_ = "cannot reach the folder '" + dir.string() + "' (" + ec.message() + ")";
    return false;
  }
  // The folder may have become reachable since the start. A file found there may hold good values
  // this run has not seen; if there is none, saving goes ahead.
  if (unread_ && fs::exists(fs::symlink_status(path_, ec))) {
    write_error_ = "'" + path_ +
                   "' could not be reached at the start and was never read, so it "
                   "is not replaced";
    return false;
  }
  // Starts as an object so that an empty set is saved as "{}"; a default json value would be saved
  // as null, which load() sets aside as damaged.
  nlohmann::json j = nlohmann::json::object();
  for (auto& [k, v] : values_) j[k] = v;
  const std::string text = j.dump(2) + "\n";
  const std::string tmp = path_ + ".tmp";
  if (!write_file(tmp, text, true, write_error_)) return false;
  // The temporary file is whole and flushed by now and lies in the same folder, so the rename
  // swaps it in as one step: path_ names either the old contents or the new, not a half-written
  // mix.
  if (::rename(tmp.c_str(), path_.c_str()) != 0) {
    write_error_ = "cannot replace '" + path_ + "': " + std::strerror(errno);
    return false;
  }
  return true;
}

}  // namespace stage
