#include "tests/app_run.h"

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace app_test {

std::string make_temp_dir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "yumstreet-app-XXXXXX").string();
  return ::mkdtemp(pattern.data()) ? pattern : std::string();
}

Run run_yumstreet(const std::string& args, const std::string& env) {
  const std::string dir = make_temp_dir();
  const std::string out = dir + "/out", err = dir + "/err";
  // No display ever, whatever the machine running the tests has.
  const std::string cmd = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + env + " " +
                          YUM_BINARY_DIR "/yumstreet " + args + " >" + out + " 2>" + err;
  Run r;
  const int status = std::system(cmd.c_str());
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  auto slurp = [](const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  };
  r.out = slurp(out);
  r.err = slurp(err);
  std::filesystem::remove_all(dir);
  return r;
}

}  // namespace app_test
