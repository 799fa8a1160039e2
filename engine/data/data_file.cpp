/*
 * Reads a data file into memory and turns it into JSON. load_json_file runs the two steps in
 * order, read_regular_file and then parse_json_text, and stops at the first that fails. Those two
 * leave the file name out of their error text, and load_json_file puts it in front.
 * path_stays_inside stands apart: it judges a path by its text alone and does not touch the disk.
 */
#include "engine/data/data_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/data/quoted_text.h"

namespace stage {

namespace {

constexpr size_t kLongestDataPath = 1024;  // bytes; a file name in a data file

// Closes the descriptor on every return path of read_regular_file; a negative value means open
// failed and there is nothing to close.
struct Fd {
  int fd;
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
};

// Walks the document without building it, to refuse deep nesting and to find syntax errors.
struct DepthCheck {
  using json = nlohmann::json;
  int depth = 0;
  bool too_deep = false;
  std::string syntax;

  bool enter() {
    // The 100th nested opening still passes; the 101st makes depth 101, and returning false stops
    // the walk there.
    if (++depth <= kJsonDepthLimit) return true;
    too_deep = true;
    return false;
  }
  bool leave() {
    --depth;
    return true;
  }
  bool null() { return true; }
  bool boolean(bool) { return true; }
  bool number_integer(json::number_integer_t) { return true; }
  bool number_unsigned(json::number_unsigned_t) { return true; }
  bool number_float(json::number_float_t, const json::string_t&) { return true; }
  bool string(json::string_t&) { return true; }
  bool binary(json::binary_t&) { return true; }
  bool start_object(std::size_t) { return enter(); }
  bool key(json::string_t&) { return true; }
  bool end_object() { return leave(); }
  bool start_array(std::size_t) { return enter(); }
  bool end_array() { return leave(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
    // Not reached when enter() stops the walk, so syntax stays empty then and too_deep has to pick
    // the message.
    syntax = e.what();
    return false;
  }
};

// "[json.exception.parse_error.101] parse error at line 2, column 5: ..." -> "at line 2, ..."
std::string syntax_message(const std::string& what) {
  const size_t at = what.find("at line ");
  if (at != std::string::npos) return "not valid JSON " + what.substr(at);
  // Some errors carry no position: "[json.exception.out_of_range.406] number overflow parsing
  // '1e999'" becomes "not valid JSON: number overflow parsing '1e999'".
  const size_t bracket = what.find("] ");
  return "not valid JSON: " + (bracket == std::string::npos ? what : what.substr(bracket + 2));
}

}  // namespace

ReadResult read_regular_file(const std::string& path, size_t limit, std::string& text,
                             std::string& error) {
  // Emptied first, so that no failure leaves the caller with old or partial contents.
  text.clear();
  // Non-blocking, so that opening a FIFO with no writer returns at once; it is refused below.
  Fd f{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
  if (f.fd < 0) {
    // Only ENOENT counts as Missing, which callers may accept as normal; a refused permission, for
    // instance, is Failed.
    if (errno == ENOENT) {
      error = "does not exist";
      return ReadResult::Missing;
    }
    error = std::string("cannot be read: ") + std::strerror(errno);
    return ReadResult::Failed;
  }
  struct stat st {};
  // Asks about the open descriptor, not the path, so the type and size belong to the very file
  // read below even if the path is replaced meanwhile.
  if (::fstat(f.fd, &st) != 0) {
    error = std::string("cannot be read: ") + std::strerror(errno);
    return ReadResult::Failed;
  }
  if (!S_ISREG(st.st_mode)) {
    error = S_ISDIR(st.st_mode) ? "is a folder, not a file" : "is not a regular file";
    return ReadResult::Failed;
  }
  const std::string too_large = "is larger than " + std::to_string(limit) + " bytes";
  if (static_cast<unsigned long long>(st.st_size) > limit) {
    error = too_large;
    return ReadResult::Failed;
  }
  text.reserve(static_cast<size_t>(st.st_size));
  char buf[64 * 1024];
  // One read may return less than the buffer holds, so only a count of 0 ends the loop; a read
  // interrupted by a signal is repeated.
  for (;;) {
    const ssize_t n = ::read(f.fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      error = std::string("cannot be read: ") + std::strerror(errno);
      text.clear();
      return ReadResult::Failed;
    }
    if (n == 0) break;
    if (text.size() + static_cast<size_t>(n) > limit) {  // it grew since fstat
      error = too_large;
      text.clear();
      return ReadResult::Failed;
    }
    text.append(buf, static_cast<size_t>(n));
  }
  return ReadResult::Ok;
}

bool parse_json_text(const std::string& text, nlohmann::json& out, std::string& error) {
  DepthCheck check;
  // The first pass builds nothing and bounds the depth; only a text that passes is parsed again
  // below to build the tree.
  if (!nlohmann::json::sax_parse(text, &check)) {
    error = check.too_deep ? "nested deeper than " + std::to_string(kJsonDepthLimit) + " levels"
                           : syntax_message(check.syntax);
    return false;
  }
  // parse throws on failure, while callers here expect false and a message. The assignment happens
  // after a full parse, so out keeps its old value on failure.
  try {
    out = nlohmann::json::parse(text);
  } catch (const std::exception& e) {
    error = syntax_message(e.what());
    return false;
  }
  return true;
}

ReadResult load_json_file(const std::string& path, size_t limit, nlohmann::json& out,
                          std::string& error, bool missing_is_error) {
  std::string text, why;
  const ReadResult r = read_regular_file(path, limit, text, why);
  if (r != ReadResult::Ok) {
    // With missing_is_error false, an absent file still returns Missing but leaves error
    // untouched.
    if (r == ReadResult::Failed || missing_is_error) error = path + ": " + why;
    return r;
  }
  if (!parse_json_text(text, out, why)) {
    error = path + ": " + why;
    return ReadResult::Failed;
  }
  return ReadResult::Ok;
}

bool path_stays_inside(const std::string& relative, std::string& why) {
  if (relative.empty()) {
    why = "is empty";
    return false;
  }
  if (relative.size() > kLongestDataPath) {
    why = "is longer than " + std::to_string(kLongestDataPath) + " bytes";
    return false;
  }
  if (relative[0] == '/') {
    why = quote(relative) + " is absolute; it must be relative to its folder";
    return false;
  }
  // As unsigned char, the bytes of UTF-8 letters are 0x80 and above; as signed char they could be
  // negative and be refused as control characters.
  for (unsigned char c : relative)
    if (c < 0x20 || c == 0x7f) {
      why = "holds a control character";
      return false;
    }
  size_t start = 0;
  while (start <= relative.size()) {
    size_t end = relative.find('/', start);
    if (end == std::string::npos) end = relative.size();
    // Compares whole parts between slashes: "a/../b" is refused, while "a/..b" passes because its
    // second part is "..b".
    if (relative.compare(start, end - start, "..") == 0) {
      why = quote(relative) + " leaves its folder through '..'";
      return false;
    }
    // After the last part end equals the size, so start goes one past it and the loop ends. For
    // "img/" the last part is empty and passes.
    start = end + 1;
  }
  return true;
}

}  // namespace stage
