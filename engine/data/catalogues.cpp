#include "engine/data/catalogues.h"

#include <cstdlib>
#include <fstream>
#include <mutex>
#include <sstream>

#include "engine/core/world.h"

namespace stage {

namespace {

bool read_json(const std::string& file, nlohmann::json& out, std::vector<std::string>& errors,
               bool required) {
  std::ifstream in(file);
  if (!in) {
    if (required) errors.push_back(file + ": cannot be read");
    return false;
  }
  std::stringstream buf;
  buf << in.rdbuf();
  try {
    out = nlohmann::json::parse(buf.str());
  } catch (const std::exception& e) {
    errors.push_back(file + ": not valid JSON: " + e.what());
    return false;
  }
  return true;
}

std::string user_settings_path() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  const char* home = std::getenv("HOME");
  std::string base = xdg && *xdg ? xdg : std::string(home && *home ? home : ".") + "/.config";
  return base + "/yumstreet/settings.json";
}

}  // namespace

Catalogues::Catalogues(std::string assets_dir) : dir_(std::move(assets_dir)), data_(load(dir_)) {}

std::shared_ptr<const Catalogues::Data> Catalogues::load(const std::string& dir) {
  static std::mutex mutex;
  static std::map<std::string, std::shared_ptr<const Data>> cache;
  std::lock_guard<std::mutex> lock(mutex);
  if (auto it = cache.find(dir); it != cache.end()) return it->second;

  auto data = std::make_shared<Data>();
  nlohmann::json sprites;
  std::string sprite_file = dir + "/sprites.json";
  if (read_json(sprite_file, sprites, data->errors, false)) {
    if (!sprites.is_object())
      data->errors.push_back(sprite_file + ": expected an object of sprites");
    for (auto& [path, def] :
         sprites.is_object() ? sprites.items() : nlohmann::json::object().items()) {
      Sprite s;
      s.path = path;
      s.name = path.substr(path.rfind('/') == std::string::npos ? 0 : path.rfind('/') + 1);
      Vec3 v;
      if (!def.is_object()) {
        data->errors.push_back(sprite_file + ": sprite '" + path + "': expected an object");
        continue;
      }
      if (def.contains("size")) {
        if (parse_vec3(def["size"], v))
          s.size = {v.x, v.y};
        else
          data->errors.push_back(sprite_file + ": sprite '" + path + "': size must be [w, h]");
      }
      if (def.contains("pivot")) {
        if (parse_vec3(def["pivot"], v))
          s.pivot = {v.x, v.y};
        else
          data->errors.push_back(sprite_file + ": sprite '" + path + "': pivot must be [x, y]");
      }
      s.layers = def.value("layers", nlohmann::json::array());
      if (!s.layers.is_array())
        data->errors.push_back(sprite_file + ": sprite '" + path + "': layers must be a list");
      data->sprites[path] = std::move(s);
    }
  }
  nlohmann::json sounds;
  std::string sound_file = dir + "/sounds.json";
  if (read_json(sound_file, sounds, data->errors, false) && sounds.is_object()) {
    for (auto& [name, def] : sounds.items()) {
      SoundClip c;
      c.name = name;
      c.recipe = def;
      c.loop = def.is_object() && def.value("loop", false);
      data->sounds[name] = std::move(c);
    }
  }
  nlohmann::json settings;
  if (read_json(dir + "/settings.json", settings, data->errors, false) && settings.is_object())
    data->settings = settings;
  nlohmann::json user;
  std::vector<std::string> ignored;
  if (read_json(user_settings_path(), user, ignored, false) && user.is_object())
    for (auto& [k, v] : user.items()) data->settings[k] = v;
  cache[dir] = data;
  return data;
}

const Sprite* Catalogues::sprite(const std::string& path) const {
  auto it = data_->sprites.find(path);
  return it == data_->sprites.end() ? nullptr : &it->second;
}

const SoundClip* Catalogues::sound(const std::string& name) const {
  auto it = data_->sounds.find(name);
  return it == data_->sounds.end() ? nullptr : &it->second;
}

std::string Catalogues::setting(const std::string& key, const std::string& fallback) const {
  auto it = data_->settings.find(key);
  if (it == data_->settings.end() || !it->is_string()) return fallback;
  return it->get<std::string>();
}

void FieldCodec<const Sprite*>::parse(const nlohmann::json& j, LoadContext& ctx,
                                      const Sprite*& out) {
  out = nullptr;
  if (j.is_null()) return;
  if (!j.is_string()) return ctx.error("expected a sprite path");
  out = World::current().catalogues().sprite(j.get<std::string>());
  if (!out) ctx.error("unknown sprite '" + j.get<std::string>() + "'");
}

void FieldCodec<const SoundClip*>::parse(const nlohmann::json& j, LoadContext& ctx,
                                         const SoundClip*& out) {
  out = nullptr;
  if (j.is_null()) return;
  if (!j.is_string()) return ctx.error("expected a sound name");
  out = World::current().catalogues().sound(j.get<std::string>());
  if (!out) ctx.error("unknown sound '" + j.get<std::string>() + "'");
}

const Sprite* load_sprite(const std::string& path) {
  const Sprite* s = World::current().catalogues().sprite(path);
  if (!s) log_error("unknown sprite '" + path + "'");
  return s;
}

const SoundClip* load_clip(const std::string& name) {
  const SoundClip* c = World::current().catalogues().sound(name);
  if (!c) log_error("unknown sound '" + name + "'");
  return c;
}

}  // namespace stage
