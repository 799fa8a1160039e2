#pragma once
// Runs the built yumstreet program for the end-to-end tests and keeps what it printed.
#include <string>

namespace app_test {

struct Run {
  int code = -1;
  std::string out;
  std::string err;
};

// `args` is one shell-quoted string; `env` goes before the program (e.g. "env -u DISPLAY").
Run run_yumstreet(const std::string& args, const std::string& env = "");

std::string make_temp_dir();

}  // namespace app_test
