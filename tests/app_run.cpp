/*
 * Runs the yumstreet binary through the shell, with a fresh temporary folder for its user folders
 * and captured output. run_yumstreet waits for the end and returns the exit code and both texts,
 * while Started leaves the process running until kill() or its destructor. Both delete the folder
 * when done.
 */
#include "tests/app_run.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace app_test {

namespace {

// No display ever, whatever the machine running the tests has, and user folders of the run's
// own unless `env` names others.
std::string command(const std::string& dir, const std::string& args, const std::string& env) {
  // env comes after the defaults, so an assignment in it wins over them. The shell parses both
  // strings, so spaces split words and special characters need quoting.
  return "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_DATA_HOME=" + dir +
         "/data XDG_STATE_HOME=" + dir + "/state XDG_CONFIG_HOME=" + dir + "/config " + env + " " +
         YUM_BINARY_DIR "/yumstreet " + args + " >" + dir + "/out 2>" + dir + "/err";
}

}  // namespace

std::string make_temp_dir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "yumstreet-app-XXXXXX").string();
  // mkdtemp fills in the X's in place, so pattern itself becomes the path; a failure gives an
  // empty string.
  return ::mkdtemp(pattern.data()) ? pattern : std::string();
}

std::string read_text(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

Run run_yumstreet(const std::string& args, const std::string& env) {
  const std::string dir = make_temp_dir();
  Run r;
  const int status = std::system(command(dir, args, env).c_str());
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  r.out = read_text(dir + "/out");
  r.err = read_text(dir + "/err");
  std::filesystem::remove_all(dir);
  return r;
}

Started::Started(const std::string& args, const std::string& env) : dir_(make_temp_dir()) {
  // exec replaces the shell, so pid_ is the program itself and SIGKILL reaches it directly.
  const std::string cmd = "exec " + command(dir_, args, env);
  pid_ = ::fork();
  if (pid_ == 0) {
    ::execl("/bin/sh", "sh", "-c", cmd.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
}

void Started::kill() {
  // Covers a failed fork and a second call: with pid_ at -1, ::kill would signal every process the
  // user may signal.
  if (pid_ <= 0) return;
  ::kill(pid_, SIGKILL);
  ::waitpid(pid_, nullptr, 0);
  pid_ = -1;
}

Started::~Started() {
  kill();
  std::filesystem::remove_all(dir_);
}

}  // namespace app_test
