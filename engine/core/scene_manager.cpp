/*
 * Reads the build list once, then turns load requests into scenes in two steps: a request is only
 * noted, and apply_pending() later reads the scene and hands it to the world. The running scene is
 * replaced after the new one has loaded, so a broken scene leaves it in place and its name in
 * failed_. fall_back() reads that name, tells the player and tries the fallback scene through the
 * same two steps. Problems in the build list are collected, not thrown, and check_all() reports
 * them with those of the scenes.
 */
#include "engine/core/scene_manager.h"

#include <cctype>
#include <climits>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/world.h"
#include "engine/data/data_file.h"
#include "engine/data/entry_reader.h"
#include "engine/data/quoted_text.h"
#include "engine/services/services.h"

namespace stage {

namespace {
constexpr size_t kLongestSceneName = 200;  // bytes
constexpr size_t kLongestSceneFile = 1024;

// A listed scene file must be there, so that a missing one is found as the game starts, not
// when a child reaches the scene. A name that differs only in case says what the folder has.
bool scene_file_exists(const std::string& folder, const std::string& file, std::string& why) {
  namespace fs = std::filesystem;
  // With an error code the file system calls report failure through it instead of throwing, so an
  // unreadable folder just ends the search below without a hint.
  std::error_code ec;
  const fs::path path = fs::path(folder) / file;
  if (fs::is_regular_file(path, ec)) return true;
  why = quote(file) + " " + (fs::exists(path, ec) ? "is not a regular file" : "does not exist");
  // The cast matters because std::tolower is undefined for negative char values, which bytes
  // outside ASCII can be.
  const auto lowered = [](std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
  };
  // Just the last part of the path is compared without case; a folder part with the wrong case
  // gets no hint.
  const std::string wanted = lowered(path.filename().string());
  for (fs::directory_iterator it(path.parent_path(), ec), end; !ec && it != end; it.increment(ec))
    if (lowered(it->path().filename().string()) == wanted) {
      why += " (the folder has " + quote(it->path().filename().string()) + ")";
      break;
    }
  return false;
}

}  // namespace

// A bad entry is left out and the reading goes on, so one run gathers the errors of the whole
// list.
SceneManager::SceneManager(World& world) : world_(world) {
  const std::string file = world.config().assets_dir + "/scenes/build.json";
  nlohmann::json j;
  std::string error;
  const ReadResult r = load_json_file(file, kDataFileLimit, j, error, false);
  if (r == ReadResult::Missing) return;  // a world without a build list still runs scene texts
  if (r == ReadResult::Failed) {
    build_errors_.push_back(error);
    return;
  }
  // A misspelt key beside (or instead of) the list is named, as an entry's would be.
  EntryReader(j, file, build_errors_).unknown_keys({"scenes"}, build_warnings_);
  if (!j.is_object() || !j.contains("scenes") || !j["scenes"].is_array()) {
    build_errors_.push_back(file +
                            ": expected { \"scenes\": [ {\"index\", \"name\", \"file\"} ] }");
    return;
  }
  const nlohmann::json& list = j["scenes"];
  for (size_t i = 0; i < list.size(); ++i) {
    EntryReader read(list[i], file + ": scenes[" + std::to_string(i) + "]", build_errors_);
    if (!read.object()) continue;
    read.unknown_keys({"index", "name", "file"}, build_warnings_);
    long long index = 0;
    std::string name, path, why;
    // The upper bound makes the later casts to int lossless.
    read.whole("index", 0, INT_MAX, index, true);
    if (read.text("name", kLongestSceneName, name, true) && name.empty())
      read.fail("name", "is empty");
    if (read.text("file", kLongestSceneFile, path, true)) {
      // The path is checked before the disk is asked, so one that leaves the folder is never
      // looked up.
      if (!path_stays_inside(path, why))
        read.fail("file", why);
      else if (!scene_file_exists(world.config().assets_dir + "/scenes", path, why))
        read.fail("file", why);
    }
    // Waits until all three fields are read, so an entry reports all its errors together. It also
    // keeps a failed index, still 0, from being taken for a duplicate of scene 0.
    if (read.failures() > 0) continue;
    // One index or one name for two scenes would make a load depend on the order listed.
    if (const BuildEntry* other = entry(static_cast<int>(index))) {
      read.fail("index",
                "build index " + std::to_string(index) + " is already scene " + quote(other->name));
      continue;
    }
    if (const BuildEntry* other = entry(name)) {
      read.fail("name", "scene " + quote(name) + " is already listed at build index " +
                            std::to_string(other->index));
      continue;
    }
    // Duplicates are looked for among the entries accepted so far, so the first one listed stays.
    build_.push_back({static_cast<int>(index), name, path});
  }
}

// The result points into build_, so adding entries can invalidate it; requests copy the entry
// instead.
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
  // Replaces a request still waiting, so the last load before apply_pending() wins. An unknown
  // index returns earlier and leaves the waiting request as it was.
  pending_ = Request{*e, {}};
}

void SceneManager::load(const std::string& name) {
  const BuildEntry* e = entry(name);
  if (!e) {
    log_error("no scene named " + quote(name) + " in the build list");
    return;
  }
  pending_ = Request{*e, {}};
}

void SceneManager::load_text(const std::string& text, const std::string& name, int index) {
  // The empty file name tells apply_pending() to use the text. A listed entry cannot have one, as
  // its file must be a regular file.
  pending_ = Request{BuildEntry{index, name, ""}, text};
}

int SceneManager::current_index() const {
  // Asks the running scene, so a waiting request does not show here until it is applied.
  return world_.scene().build_index();
}
const std::string& SceneManager::current_name() const {
  return world_.scene().name();
}

std::string SceneManager::scene_path(const BuildEntry& e) const {
  return world_.config().assets_dir + "/scenes/" + e.file;
}

bool SceneManager::apply_pending() {
  // Nothing to do counts as success; false is kept for a scene that failed to load.
  if (!pending_) return true;
  Request r = std::move(*pending_);
  // Cleared before loading, so a failed request is not tried again and a load asked for while the
  // new scene is put in place is kept for the next call.
  pending_.reset();
  SceneLoad loaded =
      r.entry->file.empty()
          ? load_scene_text(r.text, r.entry->name + " (text)", r.entry->name, r.entry->index)
          : load_scene_file(scene_path(*r.entry), r.entry->name, r.entry->index);
  if (!loaded.scene) {
    for (const auto& e : loaded.errors) log_error(e);
    log_error("scene " + quote(r.entry->name) + " has errors and was not started");
    failed_ = r.entry->name;
    return false;
  }
  world_.replace_scene(std::move(loaded.scene));
  return true;
}

void SceneManager::fall_back() {
  // A copy, because apply_pending() below overwrites failed_ if the fallback fails too, and the
  // last log line should name the first scene.
  const std::string failed = failed_;
  // Going back to the scene that just failed would fail again, so that case counts as having no
  // fallback.
  const bool can = !fallback_.empty() && fallback_ != failed && entry(fallback_) != nullptr;
  world_.services().alert->show(
      "This part of the game cannot be opened",
      "The scene " + quote(failed) + " has errors, listed in the log. " +
          (can ? "Back to '" + fallback_ + "'." : std::string("The game cannot go on.")),
      "OK");
  if (can) {
    load(fallback_);
    // Applied at once, not left for the end of the frame, so a broken fallback is known here and
    // ends in stuck_.
    if (apply_pending()) return;
  }
  log_error("no scene to go back to after " + quote(failed) + "; the game stops");
  stuck_ = true;
}

std::vector<std::string> SceneManager::check_all() const {
  std::vector<std::string> errors = build_errors_;
  // The constructor accepts a missing build list silently; here an empty list without other errors
  // becomes an error of its own.
  if (build_.empty() && errors.empty())
    errors.push_back(world_.config().assets_dir + "/scenes/build.json: no scenes listed");
  for (const auto& e : build_) {
    // Each scene is loaded just for its errors and dropped at the end of the round, without being
    // handed to the world.
    SceneLoad l = load_scene_file(scene_path(e), e.name, e.index);
    errors.insert(errors.end(), l.errors.begin(), l.errors.end());
  }
  return errors;
}

}  // namespace stage
