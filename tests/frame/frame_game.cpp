#include "tests/frame/frame_game.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/services/services.h"
#include "frame/Mediation.h"

namespace frame_test {

namespace fs = std::filesystem;

std::set<int> all_station_scenes() {
  return {4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
}

namespace {

const char* const kFrameScenes[] = {"start.json", "main_menu.json", "selection.json",
                                    "loading.json"};

std::string stand_in_scene(int index) {
  // The extra pair of braces around the component makes "components" an array holding one object;
  // without it the value would itself be the object.
  nlohmann::json camera = {{"name", "Main Camera"},
                           {"tag", "MainCamera"},
                           {"position", {0, 0, -10}},
                           {"components", {{{"type", "Camera"}, {"size", 3.6}}}}};
  nlohmann::json marker = {{"name", "Stand_In_" + std::to_string(index)}};
  return nlohmann::json{{"objects", {camera, marker}}}.dump();
}

std::string broken_scene() {
  return R"({ "objects": [ { "name": "X", "components": [ { "type": "NoSuchClass" } ] } ] })";
}

}  // namespace

FrameGame::FrameGame(GameOptions options) {
  std::string pattern = (fs::temp_directory_path() / "yum-frame-XXXXXX").string();
  // mkdtemp writes the generated name over the X's in place, so pattern is copied only after it
  // succeeds; on failure dir_ stays empty.
  if (::mkdtemp(pattern.data())) dir_ = pattern;
  // Keep a developer's own settings file out of the tests.
  ::setenv("XDG_CONFIG_HOME", (dir_ + "/config").c_str(), 1);

  fs::path real = YUM_SOURCE_ASSETS;
  fs::path assets = fs::path(dir_) / "assets";
  fs::create_directories(assets / "scenes");
  for (const char* f : {"sprites.json", "sounds.json", "settings.json"})
    fs::create_symlink(real / f, assets / f);

  nlohmann::json scenes = nlohmann::json::array();
  auto add = [&](int index, const std::string& name, const std::string& file) {
    scenes.push_back({{"index", index}, {"name", name}, {"file", file}});
  };
  const char* const names[] = {"Start", "MainMenu", "Selection", "Loading"};
  for (int i = 0; i < 4; ++i) {
    if (options.stand_ins.count(i)) continue;
    fs::create_symlink(real / "scenes" / kFrameScenes[i], assets / "scenes" / kFrameScenes[i]);
    add(i, names[i], kFrameScenes[i]);
  }
  for (int i : options.stand_ins) {
    std::string file = "stand_in_" + std::to_string(i) + ".json";
    std::ofstream(assets / "scenes" / file)
        << (options.broken.count(i) ? broken_scene() : stand_in_scene(i));
    // Index 1 keeps its real name because launch() sets the fallback scene by the name "MainMenu".
    add(i, i == 1 ? "MainMenu" : "Stand_In_" + std::to_string(i), file);
  }
  std::ofstream(assets / "scenes" / "build.json") << nlohmann::json{{"scenes", scenes}}.dump(2);
}

FrameGame::~FrameGame() {
  // The world ends before its folder is removed. The error_code overload keeps a failed removal
  // from throwing out of the destructor.
  h_.reset();
  std::error_code ec;
  if (!dir_.empty()) fs::remove_all(dir_, ec);
}

stage::testing::Harness& FrameGame::launch() {
  h_.reset();  // one world at a time
  stage::testing::HarnessOptions options;
  options.assets_dir = dir_ + "/assets";
  options.prefs_path = dir_ + "/prefs.json";
  h_ = std::make_unique<stage::testing::Harness>(options);
  h_->world().scenes().set_fallback("MainMenu");  // as the program does
  stage::Services& services = h_->world().services();
  ads_ = &services.install_ads(std::make_unique<stage::RecordingAdsSdk>());
  browser_ = &services.install_browser(std::make_unique<stage::HeadlessBrowser>());
  return *h_;
}

std::vector<std::string> FrameGame::ad_calls() const {
  std::vector<std::string> names;
  // A recorded call such as show_banner("id", true) becomes show_banner; text without a bracket is
  // kept whole, as substr then runs to the end.
  for (const auto& c : ads_->calls()) names.push_back(c.substr(0, c.find('(')));
  return names;
}

int FrameGame::scene() const {
  return h_->world().scenes().current_index();
}

bool FrameGame::load_fixture(const std::string& text, int index) {
  h_->world().scenes().load_text(text, "fixture", index);
  return h_->world().scenes().apply_pending();
}

void FrameGame::make_ads_object() {
  stage::Object* ads = h_->world().create_object("Ads");
  ads->add<Mediation>();
}

int FrameGame::frames_until(const std::function<bool()>& done, int max_frames) {
  // The predicate is tested before the first step and again after the last, so a limit of 60 means
  // up to 61 tests and 60 steps, and 0 means it already held.
  for (int f = 0; f <= max_frames; ++f) {
    if (done()) return f;
    h_->step();
  }
  return -1;
}

}  // namespace frame_test
