#pragma once
// Runs the built yumstreet program for the end-to-end tests and keeps what it printed.
#include <sys/types.h>

#include <string>

namespace app_test {

struct Run {
  int code = -1;
  std::string out;
  std::string err;
};

// `args` is one shell-quoted string; `env` goes before the program (e.g. "env -u DISPLAY"). Each
// run has user folders of its own (XDG_DATA_HOME, XDG_STATE_HOME, XDG_CONFIG_HOME), since the
// game runs one copy per folder and the tests run many at once; `env` may name others.
Run run_yumstreet(const std::string& args, const std::string& env = "");

// A copy of the program left running, as a player's game is, until it is killed or ends.
class Started {
 public:
  Started(const std::string& args, const std::string& env);
  ~Started();
  Started(const Started&) = delete;
  Started& operator=(const Started&) = delete;
  bool running() const { return pid_ > 0; }
  // Ends it at once, as a crash or a kill would: nothing of its own tidying runs.
  void kill();

 private:
  pid_t pid_ = -1;
  std::string dir_;
};

std::string make_temp_dir();

// The whole of a file as text; empty when it cannot be read.
std::string read_text(const std::string& path);

}  // namespace app_test
