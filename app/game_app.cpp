#include "app/game_app.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

#include "app/progress_alerts.h"
#include "engine/backend/sdl/game_fonts.h"
#include "engine/backend/sdl/letterbox.h"
#include "engine/backend/sdl/screenshot.h"
#include "engine/backend/sdl/sdl_backend.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/data/catalogues.h"
#include "engine/data/prefs.h"
#include "engine/input/input.h"
#include "engine/services/local_ads_sdk.h"
#include "engine/services/services.h"

namespace app {
namespace {

constexpr float kStep = 1.0f / 60.0f;
constexpr float kLongestStep = 0.1f;  // a stalled frame (a dialog, a drag) is not a jump
constexpr int kOffscreenFrames = 60;

double ms_between(GameApp::Clock::time_point a, GameApp::Clock::time_point b) {
  return std::chrono::duration<double, std::milli>(b - a).count();
}

bool has_display() {
  auto set = [](const char* name) {
    const char* v = std::getenv(name);
    return v != nullptr && *v != '\0';
  };
  // An explicit driver (offscreen, kmsdrm...) is trusted to know what it is doing.
  return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("SDL_VIDEODRIVER");
}

}  // namespace

GameApp::GameApp(Options options, Clock::time_point started)
    : options_(std::move(options)), started_(started) {}

GameApp::~GameApp() {
  if (backend_) backend_->close(*world_);
  backend_.reset();
  world_.reset();
}

stage::Vec2 GameApp::stage_size() const {
  if (backend_) return backend_->stage_size();
  const stage::sdl::Viewport v = stage::sdl::letterbox(options_.width, options_.height);
  return {static_cast<float>(v.w), static_cast<float>(v.h)};
}

int GameApp::start() {
  if (!options_.offscreen() && !has_display()) {
    std::fprintf(stderr,
                 "yumstreet: no display (DISPLAY and WAYLAND_DISPLAY are not set).\n"
                 "Run without a window with --headless, or draw a frame with "
                 "--screenshot FILE.png.\n");
    return 1;
  }
  if (options_.offscreen()) setenv("SDL_VIDEODRIVER", "dummy", 0);

  std::string error;
  if (!options_.replay.empty()) {
    replay_ = std::make_unique<InputReplay>();
    if (!replay_->open(options_.replay, error)) {
      std::fprintf(stderr, "yumstreet: %s\n", error.c_str());
      return 1;
    }
  }
  // A screenshot is a tool run beside the game: it reads the preferences, never writes them,
  // and writes no log file, so it needs no lock and runs beside a playing copy.
  if (options_.screenshot.empty())
    if (const int refused = take_instance_locks()) return refused;
  seed_ = options_.seed ? *options_.seed
          : replay_     ? replay_->seed()
                        : static_cast<uint64_t>(Clock::now().time_since_epoch().count());
  std::string scene = options_.scene;
  if (scene.empty()) scene = replay_ ? replay_->scene() : "0";

  stage::WorldConfig cfg;
  if (!options_.assets.empty()) cfg.assets_dir = options_.assets;
  cfg.prefs_path = options_.prefs;
  cfg.prefs_read_only = !options_.screenshot.empty();
  cfg.seed = seed_;
  cfg.log_to = log_targets();
  world_ = std::make_unique<stage::World>(cfg);
  // The world has logged each broken file once; without them the game cannot run.
  if (!world_->catalogues().file_errors().empty() || !world_->scenes().build_errors().empty()) {
    std::fprintf(stderr, "yumstreet: cannot start: the game's files in %s are broken (above)\n",
                 cfg.assets_dir.c_str());
    return 1;
  }
  if (options_.assets.empty() && world_->scenes().build_list().empty()) {
    std::fprintf(stderr,
                 "yumstreet: %s/scenes/build.json lists no scene yet; showing the test "
                 "fixture scene instead\n",
                 cfg.assets_dir.c_str());
    world_.reset();
    cfg.assets_dir = YUM_FIXTURE_ASSETS;
    world_ = std::make_unique<stage::World>(cfg);
  }
  // A scene that breaks during play goes back to the main menu.
  world_->scenes().set_fallback("MainMenu");
  if (auto* ads = dynamic_cast<stage::LocalAdsSdk*>(world_->services().ads.get())) {
    bool shown = false;
    std::string why;
    if (!stage::read_stand_in_adverts(world_->catalogues().settings(), shown, why))
      std::fprintf(stderr, "yumstreet: %s: %s\n",
                   world_->catalogues().setting_file("stand_in_adverts").c_str(), why.c_str());
    ads->set_shows_adverts(shown || options_.show_ads);
  }

  stage::SceneManager& scenes = world_->scenes();
  const bool numeric = scene.find_first_not_of("0123456789") == std::string::npos;
  const stage::BuildEntry* entry =
      numeric ? scenes.entry(std::atoi(scene.c_str())) : scenes.entry(scene);
  if (entry == nullptr && options_.scene.empty() && !replay_ && !scenes.build_list().empty()) {
    // No start scene yet while the game is being built: the first one listed will do.
    entry = &*std::min_element(
        scenes.build_list().begin(), scenes.build_list().end(),
        [](const stage::BuildEntry& a, const stage::BuildEntry& b) { return a.index < b.index; });
    std::fprintf(stderr, "yumstreet: no scene at build index 0 yet; starting '%s' (index %d)\n",
                 entry->name.c_str(), entry->index);
  }
  if (entry == nullptr) {
    const std::string from =
        options_.scene.empty() && replay_ ? options_.replay + ": line 1, field 'scene': " : "";
    std::fprintf(stderr, "yumstreet: %sno scene '%s' in %s/scenes/build.json\n", from.c_str(),
                 scene.c_str(), cfg.assets_dir.c_str());
    return 1;
  }
  scenes.load(entry->index);
  if (!scenes.apply_pending()) return 1;  // the errors are logged to stderr

  if (!options_.offscreen()) {
    backend_ = std::make_unique<stage::sdl::SdlBackend>();
    stage::sdl::BackendConfig bc;
    bc.window = {"Yum Street", options_.width, options_.height, options_.fullscreen};
    if (!backend_->open(*world_, bc, error)) {
      std::fprintf(stderr, "yumstreet: %s\n", error.c_str());
      if (error.rfind("no window", 0) == 0)
        std::fprintf(stderr,
                     "Run without a window with --headless, or draw a frame with "
                     "--screenshot FILE.png.\n");
      return 1;
    }
  } else if (!options_.screenshot.empty() &&
             !stage::sdl::open_game_fonts(world_->catalogues(), fonts_, error)) {
    std::fprintf(stderr, "yumstreet: %s\n", error.c_str());
    return 1;
  }

  // With the window's alert in place. A screenshot is a tool with no player: it only logs.
  if (options_.screenshot.empty()) tell_player_about_progress(*world_);

  if (!options_.record.empty()) {
    recorder_ = std::make_unique<InputRecorder>();
    if (!recorder_->open(options_.record, seed_, scene, error)) {
      std::fprintf(stderr, "yumstreet: %s\n", error.c_str());
      return 1;
    }
  }
  world_->input().screen_size = stage_size();
  last_frame_ = Clock::now();
  return 0;
}

int GameApp::take_instance_locks() {
  const std::string prefs = options_.prefs.empty() ? stage::Prefs::default_path() : options_.prefs;
  std::vector<std::pair<InstanceLock*, std::string>> locks = {{&prefs_lock_, prefs + ".lock"}};
  const std::string logs = log_folder();
  if (!options_.offscreen() && !logs.empty())
    locks.push_back({&log_lock_, logs + "/yumstreet.log.lock"});
  for (auto& [lock, path] : locks) {
    std::string error;
    switch (lock->take(path, error)) {
      case InstanceLock::Result::Held:
        break;
      case InstanceLock::Result::Failed:
        // Without a lock the game still runs, as it would on a folder it cannot write.
        std::fprintf(stderr, "yumstreet: %s; starting without it\n", error.c_str());
        break;
      case InstanceLock::Result::Taken:
        std::fprintf(stderr,
                     "yumstreet: the game is already running on these folders (%s is held); "
                     "this copy stops and leaves its preferences and log alone\n",
                     path.c_str());
        if (!options_.offscreen())
          SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "Yum Street",
                                   "Yum Street is already running.\nSwitch to its window to "
                                   "keep playing.",
                                   nullptr);
        return 1;
    }
  }
  return 0;
}

stage::LogTargets GameApp::log_targets() {
  stage::LogTargets to;
  to.lines = stdout;
  to.problems = stderr;
  // Without a window standard output is the log: warnings and errors are in it too, as well as
  // on standard error.
  if (options_.offscreen()) {
    to.file = stdout;
    return to;
  }
  // In a window the terminal, if any, is not where the player looks: the lines go to a file.
  std::string error;
  if (!log_file_.open(log_folder(), error)) {
    std::fprintf(stderr, "yumstreet: %s; log lines go to standard output\n", error.c_str());
    return to;
  }
  to.file = log_file_.stream();
  if (!options_.verbose) to.lines = nullptr;
  return to;
}

bool GameApp::frame() {
  const Clock::time_point begin = Clock::now();
  std::vector<PointerEvent> events;
  float dt = kStep;
  if (backend_) {
    if (!backend_->poll(*world_, events)) return false;
    if (frames_ > 0)
      dt = std::min(static_cast<float>(ms_between(last_frame_, begin) / 1000.0), kLongestStep);
  }
  last_frame_ = begin;
  float real_dt = dt;
  if (replay_ && !replay_->done()) {
    RecordedFrame f = replay_->next(*world_);  // the recorded input replaces the live one
    dt = f.dt;
    real_dt = f.real_dt;
    events = std::move(f.events);
  }
  stage::Input& input = world_->input();
  input.screen_size = stage_size();
  if (recorder_) recorder_->write(*world_, dt, real_dt, events);
  for (const PointerEvent& e : events) stage::sdl::apply(input, e);

  world_->frame(dt, real_dt);
  ++frames_;
  if (backend_) {
    backend_->render(*world_);
    if (frames_ == 1) stats_.set_first_frame(ms_between(started_, Clock::now()));
  }
  stats_.add(ms_between(begin, Clock::now()));
  if (!options_.headless) {
    // Only --headless runs as fast as it can. Elsewhere a frame that took less than its time
    // waits for the rest: a vsync that does not block (no display server, some drivers) or an
    // offscreen screenshot run would otherwise spin a core. A real 60 Hz vsync has already
    // waited and sleeps nothing here.
    const double spent = ms_between(begin, Clock::now());
    if (spent < 1000.0 * kStep - 1.0) SDL_Delay(static_cast<Uint32>(1000.0 * kStep - spent));
  }
  if (world_->scenes().stuck()) {
    std::fprintf(stderr, "yumstreet: a scene has errors and there is no scene to go back to\n");
    stuck_ = true;
    return false;
  }
  return !limit_reached();
}

bool GameApp::limit_reached() const {
  if (options_.frames) return frames_ >= *options_.frames;
  if (options_.seconds) return world_->clock().time + stage::kTimeEpsilon >= *options_.seconds;
  if (backend_) return false;  // the window runs until closed
  if (replay_) return replay_->done();
  return frames_ >= kOffscreenFrames;
}

int GameApp::finish() {
  int code = 0;
  if (!options_.screenshot.empty()) {
    std::string error;
    if (stage::sdl::save_screenshot(*world_, fonts_, options_.width, options_.height,
                                    options_.screenshot, error)) {
      stats_.set_first_frame(ms_between(started_, Clock::now()));
      std::printf("wrote %s (%dx%d)\n", options_.screenshot.c_str(), options_.width,
                  options_.height);
    } else {
      std::fprintf(stderr, "yumstreet: %s\n", error.c_str());
      code = 1;
    }
  }
  if (stuck_) code = 1;
  if (options_.stats) std::printf("%s", stats_.report().c_str());
  if (!world_->prefs().write_error().empty()) {
    std::fprintf(stderr, "yumstreet: preferences not saved: %s\n",
                 world_->prefs().write_error().c_str());
    code = 1;
  }
  return code;
}

}  // namespace app
