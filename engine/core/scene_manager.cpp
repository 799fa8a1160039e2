#include "engine/core/scene_manager.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/world.h"
#include "engine/services/services.h"

namespace stage {

SceneManager::SceneManager(World& world) : world_(world) {
  std::string file = world.config().assets_dir + "/scenes/build.json";
  std::ifstream in(file);
  if (!in) return;  // a world without a build list can still run scenes given as text
  std::stringstream buf;
  buf << in.rdbuf();
  auto j = nlohmann::json::parse(buf.str(), nullptr, false);
  if (j.is_discarded() || !j.is_object() || !j.contains("scenes") || !j["scenes"].is_array()) {
    build_errors_.push_back(file +
                            ": expected { \"scenes\": [ {\"index\", \"name\", \"file\"} ] }");
    return;
  }
  for (auto& e : j["scenes"]) {
    if (!e.is_object() || !e.contains("index") || !e["index"].is_number_integer() ||
        !e.contains("name") || !e["name"].is_string() || !e.contains("file") ||
        !e["file"].is_string()) {
      build_errors_.push_back(
          file + ": every entry needs an integer \"index\", a \"name\" and a \"file\"");
      continue;
    }
    build_.push_back(
        {e["index"].get<int>(), e["name"].get<std::string>(), e["file"].get<std::string>()});
  }
}

const BuildEntry* SceneManager::entry(int index) const {
  for (const auto& e : build_)
    if (e.index == index) return &e;
  return nullptr;
}

const BuildEntry* SceneManager::entry(const std::string& name) const {
  for (const auto& e : build_)
    if (e.name == name) return &e;
  return nullptr;
}

void SceneManager::load(int index) {
  const BuildEntry* e = entry(index);
  if (!e) {
    log_error("no scene with build index " + std::to_string(index));
    return;
  }
  pending_ = Request{*e, {}};
}

void SceneManager::load(const std::string& name) {
  const BuildEntry* e = entry(name);
  if (!e) {
    log_error("no scene named '" + name + "' in the build list");
    return;
  }
  pending_ = Request{*e, {}};
}

void SceneManager::load_text(const std::string& text, const std::string& name, int index) {
  pending_ = Request{BuildEntry{index, name, ""}, text};
}

int SceneManager::current_index() const {
  return world_.scene().build_index();
}
const std::string& SceneManager::current_name() const {
  return world_.scene().name();
}

std::string SceneManager::scene_path(const BuildEntry& e) const {
  return world_.config().assets_dir + "/scenes/" + e.file;
}

bool SceneManager::apply_pending() {
  if (!pending_) return true;
  Request r = std::move(*pending_);
  pending_.reset();
  SceneLoad loaded =
      r.entry->file.empty()
          ? load_scene_text(r.text, r.entry->name + " (text)", r.entry->name, r.entry->index)
          : load_scene_file(scene_path(*r.entry), r.entry->name, r.entry->index);
  if (!loaded.scene) {
    for (const auto& e : loaded.errors) log_error(e);
    log_error("scene '" + r.entry->name + "' has errors and was not started");
    failed_ = r.entry->name;
    return false;
  }
  world_.replace_scene(std::move(loaded.scene));
  return true;
}

void SceneManager::fall_back() {
  const std::string failed = failed_;
  const bool can = !fallback_.empty() && fallback_ != failed && entry(fallback_) != nullptr;
  world_.services().alert->show(
      "This part of the game cannot be opened",
      "The scene '" + failed + "' has errors, listed in the log. " +
          (can ? "Back to '" + fallback_ + "'." : std::string("The game cannot go on.")),
      "OK");
  if (can) {
    load(fallback_);
    if (apply_pending()) return;
  }
  log_error("no scene to go back to after '" + failed + "'; the game stops");
  stuck_ = true;
}

std::vector<std::string> SceneManager::check_all() const {
  std::vector<std::string> errors = build_errors_;
  if (build_.empty() && errors.empty())
    errors.push_back(world_.config().assets_dir + "/scenes/build.json: no scenes listed");
  for (const auto& e : build_) {
    SceneLoad l = load_scene_file(scene_path(e), e.name, e.index);
    errors.insert(errors.end(), l.errors.begin(), l.errors.end());
  }
  return errors;
}

}  // namespace stage
