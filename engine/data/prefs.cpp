#include "engine/data/prefs.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace stage {

namespace fs = std::filesystem;

std::string Prefs::default_path() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  std::string base;
  if (xdg && *xdg) {
    base = xdg;
  } else {
    const char* home = std::getenv("HOME");
    base = std::string(home && *home ? home : ".") + "/.local/share";
  }
  return base + "/yumstreet/prefs.json";
}

Prefs::Prefs(std::string path) : path_(std::move(path)) {
  load();
}

int Prefs::get(const std::string& key) const {
  auto it = values_.find(key);
  return it == values_.end() ? 0 : it->second;
}

void Prefs::set(const std::string& key, int value) {
  auto it = values_.find(key);
  if (it != values_.end() && it->second == value) return;
  values_[key] = value;
  write();
}

void Prefs::load() {
  std::error_code ec;
  if (!fs::exists(path_, ec)) return;
  std::ifstream in(path_, std::ios::binary);
  std::stringstream buf;
  buf << in.rdbuf();
  std::string reason;
  if (!in.good() && !in.eof()) reason = "it could not be read";
  std::map<std::string, int> parsed;
  if (reason.empty()) {
    auto j = nlohmann::json::parse(buf.str(), nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
      reason = "it is not a JSON object";
    } else {
      for (auto& [k, v] : j.items()) {
        if (!v.is_number_integer()) {
          reason = "the value of '" + k + "' is not a whole number";
          break;
        }
        parsed[k] = v.get<int>();
      }
    }
  }
  if (reason.empty()) {
    values_ = std::move(parsed);
    return;
  }
  // Keep the damaged file for whoever wants to look at it; never overwrite it silently.
  std::string aside = path_ + ".damaged";
  for (int i = 1; fs::exists(aside, ec); ++i) aside = path_ + ".damaged." + std::to_string(i);
  fs::rename(path_, aside, ec);
  warning_ = "preferences file '" + path_ + "' is damaged (" + reason + "); moved it to '" + aside +
             "' and started from empty values";
  if (ec) warning_ += " (moving failed: " + ec.message() + ")";
}

bool Prefs::write() {
  std::error_code ec;
  fs::path p(path_);
  if (p.has_parent_path()) fs::create_directories(p.parent_path(), ec);
  nlohmann::json j = nlohmann::json::object();
  for (auto& [k, v] : values_) j[k] = v;
  std::string text = j.dump(2) + "\n";
  std::string tmp = path_ + ".tmp";
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) {
    write_error_ = "cannot write '" + tmp + "': " + std::strerror(errno);
    return false;
  }
  size_t done = 0;
  while (done < text.size()) {
    ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      write_error_ = "cannot write '" + tmp + "': " + std::strerror(errno);
      ::close(fd);
      return false;
    }
    done += static_cast<size_t>(n);
  }
  ::fsync(fd);
  ::close(fd);
  if (::rename(tmp.c_str(), path_.c_str()) != 0) {
    write_error_ = "cannot replace '" + path_ + "': " + std::strerror(errno);
    return false;
  }
  write_error_.clear();
  return true;
}

}  // namespace stage
