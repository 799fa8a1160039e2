/*
 * Hands addresses to the system's opener and shows one-button alerts. On Linux and FreeBSD,
 * opening starts a child process and records its pid with the address, and a regular poll later
 * collects its exit status. On other systems the open call gives its result at once, so polling
 * has nothing to do. Failures end as warnings in the log, and nothing is returned to the caller.
 */
#include "engine/backend/sdl/sdl_services.h"

#include <SDL2/SDL_messagebox.h>
#include <SDL2/SDL_misc.h>

#include "engine/core/log.h"
#include "engine/data/quoted_text.h"

#if defined(__linux__) || defined(__FreeBSD__)
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

extern char** environ;
#endif

namespace stage::sdl {

#if defined(__linux__) || defined(__FreeBSD__)

namespace {

bool on_path(const std::string& program) {
  // An empty entry in PATH means the current directory, so "/usr/bin::/bin" is searched as
  // /usr/bin, then ".", then /bin.
  const char* path = std::getenv("PATH");
  std::string dirs = path != nullptr ? path : "/usr/bin:/bin";
  size_t start = 0;
  // The test includes equality so that a trailing colon still gives its empty entry: for "/bin:"
  // the second pass starts at 5, the string's size.
  while (start <= dirs.size()) {
    size_t end = dirs.find(':', start);
    if (end == std::string::npos) end = dirs.size();
    const std::string dir = end > start ? dirs.substr(start, end - start) : ".";
    if (::access((dir + "/" + program).c_str(), X_OK) == 0) return true;
    start = end + 1;
  }
  return false;
}

// xdg-open's exit codes.
std::string why(int code) {
  switch (code) {
    case 3:
      return "no browser was found";
    case 4:
      return "the browser failed";
    default:
      return "xdg-open ended with " + std::to_string(code);
  }
}

}  // namespace

void SdlBrowser::do_open(const std::string& url) {
  if (!on_path("xdg-open")) {
    log_warning("browser: no browser could be opened for " + quote(url) +
                ": xdg-open is not installed");
    return;
  }
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  // Only the child's standard output and error go to /dev/null; the game's own stay as they are.
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  std::string program = "xdg-open";
  char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
  // posix_spawnp returns the error number itself instead of setting errno, hence strerror(failed)
  // below.
  const int failed = posix_spawnp(&pid, "xdg-open", &quiet, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&quiet);
  if (failed != 0) {
    log_warning("browser: no browser could be opened for " + quote(url) + ": " +
                std::strerror(failed));
    return;
  }
  opening_.push_back({static_cast<int>(pid), url});
}

// Waiting also releases the ended child; until then it stays in the process table as a zombie.
void SdlBrowser::poll() {
  for (size_t i = 0; i < opening_.size();) {
    int status = 0;
    // With WNOHANG the result is 0 while the child runs, its pid once it has ended and -1 on an
    // error; an error drops the entry without a warning.
    const pid_t done = ::waitpid(opening_[i].pid, &status, WNOHANG);
    if (done == 0) {
      ++i;
      continue;
    }
    if (done > 0 && !(WIFEXITED(status) && WEXITSTATUS(status) == 0))
      log_warning("browser: no browser could be opened for " + quote(opening_[i].url) + ": " +
                  (WIFEXITED(status) ? why(WEXITSTATUS(status)) : "xdg-open was stopped"));
    // Erasing moves the next entry into position i, so i is not advanced here.
    opening_.erase(opening_.begin() + static_cast<long>(i));
  }
}

#else

void SdlBrowser::do_open(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0)
    log_warning("browser: no browser could be opened for " + quote(url) + ": " + SDL_GetError());
}

void SdlBrowser::poll() {}

#endif

void SdlAlert::show(const std::string& title, const std::string& message,
                    const std::string& button) {
  SDL_MessageBoxButtonData b{};
  // Return and Escape both press the one button.
  b.flags = SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
  b.buttonid = 0;
  b.text = button.c_str();
  SDL_MessageBoxData data{};
  data.flags = SDL_MESSAGEBOX_INFORMATION;
  data.window = parent_;
  data.title = title.c_str();
  data.message = message.c_str();
  data.numbuttons = 1;
  data.buttons = &b;
  int pressed = 0;
  // Blocks until dismissed, as the platform's own alerts do; the game's clock then sees one
  // long frame, which the frame loop clamps.
  if (SDL_ShowMessageBox(&data, &pressed) != 0)
    log_warning("alert '" + title + "' could not be shown: " + SDL_GetError());
}

}  // namespace stage::sdl
