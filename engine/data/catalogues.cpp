#include "engine/data/catalogues.h"

#include <cstdlib>
#include <mutex>

#include "engine/core/world.h"
#include "engine/data/data_file.h"
#include "engine/data/entry_reader.h"

namespace stage {

namespace {

std::string user_settings_path() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  const char* home = std::getenv("HOME");
  std::string base = xdg && *xdg ? xdg : std::string(home && *home ? home : ".") + "/.config";
  return base + "/yumstreet/settings.json";
}

enum class FileState { Absent, Unusable, Ok };

// One of the catalogue or settings files, which must hold a JSON object.
FileState read_object_file(const std::string& file, const std::string& holds, nlohmann::json& out,
                           std::string& error) {
  const ReadResult r = load_json_file(file, kDataFileLimit, out, error, false);
  if (r == ReadResult::Missing) return FileState::Absent;
  if (r == ReadResult::Failed) return FileState::Unusable;
  if (!out.is_object()) {
    error = file + ": expected an object of " + holds + ", not " + out.type_name();
    return FileState::Unusable;
  }
  return FileState::Ok;
}

// [a, b] of numbers a float holds, both positive when asked.
bool read_pair(EntryReader& read, const char* key, bool positive, Vec2& out) {
  const nlohmann::json* v = read.find(key);
  if (!v) return true;
  Vec3 p;
  std::string why;
  if (v->is_array() && v->size() == 2 && parse_vec3(*v, p, &why) &&
      (!positive || (p.x > 0 && p.y > 0))) {
    out = {p.x, p.y};
    return true;
  }
  read.fail(key, why.empty() ? std::string("expected [") + (positive ? "width, height" : "x, y") +
                                   "]" + (positive ? " of positive numbers" : "")
                             : why);
  return false;
}

// What can be told of the layers without drawing them: where their files are and how much
// text they hold.
void check_layers(EntryReader& read, const nlohmann::json& layers) {
  for (size_t i = 0; i < layers.size(); ++i) {
    const nlohmann::json& layer = layers[i];
    if (!layer.is_object()) continue;  // the renderer names what is wrong with it
    const std::string at = "layers[" + std::to_string(i) + "].";
    std::string why;
    if (auto it = layer.find("image");
        it != layer.end() && it->is_string() && !path_stays_inside(it->get<std::string>(), why))
      read.fail(at + "image", why);
    if (auto it = layer.find("text"); it != layer.end() && it->is_string() &&
                                      it->get_ref<const std::string&>().size() > kLongestSpriteText)
      read.fail(at + "text", "is longer than " + std::to_string(kLongestSpriteText) + " bytes");
  }
}

}  // namespace

Catalogues::Catalogues(std::string assets_dir) : dir_(std::move(assets_dir)), data_(load(dir_)) {}

std::shared_ptr<const Catalogues::Data> Catalogues::load(const std::string& dir) {
  static std::mutex mutex;
  static std::map<std::string, std::shared_ptr<const Data>> cache;
  std::lock_guard<std::mutex> lock(mutex);
  const std::string user_file = user_settings_path();
  const std::string key = dir + "\n" + user_file;
  if (auto it = cache.find(key); it != cache.end()) return it->second;

  auto data = std::make_shared<Data>();
  auto unusable = [&](const std::string& error) {
    data->errors.push_back(error);
    data->file_errors.push_back(error);
  };
  std::string error;

  nlohmann::json sprites;
  const std::string sprite_file = dir + "/sprites.json";
  FileState state = read_object_file(sprite_file, "sprites", sprites, error);
  if (state == FileState::Unusable) {
    data->sprites_unusable = true;
    unusable(error);
  }
  if (state == FileState::Ok) {
    for (auto& [path, def] : sprites.items()) {
      EntryReader read(def, sprite_file + ": sprite '" + path + "'", data->errors);
      if (!read.object()) continue;
      Sprite s;
      s.path = path;
      s.name = path.substr(path.rfind('/') == std::string::npos ? 0 : path.rfind('/') + 1);
      read_pair(read, "size", true, s.size);
      read_pair(read, "pivot", false, s.pivot);
      if (const nlohmann::json* layers = read.find("layers")) {
        if (layers->is_array()) {
          const int before = read.failures();
          check_layers(read, *layers);
          // A sprite whose layers are refused is drawn as nothing, and reported only here.
          if (read.failures() == before) s.layers = *layers;
        } else {
          read.fail("layers", "expected a list");
        }
      }
      if (!s.layers.is_array()) s.layers = nlohmann::json::array();
      data->sprites[path] = std::move(s);
    }
  }

  nlohmann::json sounds;
  const std::string sound_file = dir + "/sounds.json";
  state = read_object_file(sound_file, "sounds", sounds, error);
  if (state == FileState::Unusable) {
    data->sounds_unusable = true;
    unusable(error);
  }
  if (state == FileState::Ok) {
    for (auto& [name, def] : sounds.items()) {
      EntryReader read(def, sound_file + ": sound '" + name + "'", data->errors);
      SoundClip c;
      c.name = name;
      // A broken clip is kept, silent, so that scenes naming it still load.
      if (read.object()) {
        read.boolean("loop", c.loop, false);
        const nlohmann::json* file = read.find("file");
        std::string why;
        if (file && file->is_string() && !path_stays_inside(file->get<std::string>(), why))
          read.fail("file", why);
        if (read.failures() == 0)
          c.recipe = def;
        else
          c.loop = false;
      }
      data->sounds[name] = std::move(c);
    }
  }

  nlohmann::json settings;
  const std::string settings_file = dir + "/settings.json";
  state = read_object_file(settings_file, "settings", settings, error);
  if (state == FileState::Unusable) unusable(error);
  if (state == FileState::Ok) {
    data->settings = settings;
    for (auto& [k, v] : settings.items()) data->setting_files[k] = settings_file;
  }
  // The user's own file overrides key by key; a broken one is reported and left out.
  nlohmann::json user;
  state = read_object_file(user_file, "settings", user, error);
  if (state == FileState::Unusable) data->errors.push_back(error + "; the file is ignored");
  if (state == FileState::Ok) {
    for (auto& [k, v] : user.items()) {
      data->settings[k] = v;
      data->setting_files[k] = user_file;
    }
  }
  cache[key] = data;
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

std::string Catalogues::setting_file(const std::string& key) const {
  auto it = data_->setting_files.find(key);
  return it == data_->setting_files.end() ? std::string() : it->second;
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
  const Catalogues& cat = World::current().catalogues();
  out = cat.sprite(j.get<std::string>());
  // With sprites.json itself unusable, its one message says it all.
  if (!out && !cat.sprites_unusable()) ctx.error("unknown sprite '" + j.get<std::string>() + "'");
}

void FieldCodec<const SoundClip*>::parse(const nlohmann::json& j, LoadContext& ctx,
                                         const SoundClip*& out) {
  out = nullptr;
  if (j.is_null()) return;
  if (!j.is_string()) return ctx.error("expected a sound name");
  const Catalogues& cat = World::current().catalogues();
  out = cat.sound(j.get<std::string>());
  if (!out && !cat.sounds_unusable()) ctx.error("unknown sound '" + j.get<std::string>() + "'");
}

const Sprite* load_sprite(const std::string& path) {
  const Catalogues& cat = World::current().catalogues();
  const Sprite* s = cat.sprite(path);
  if (!s && !cat.sprites_unusable()) log_error("unknown sprite '" + path + "'");
  return s;
}

const SoundClip* load_clip(const std::string& name) {
  const Catalogues& cat = World::current().catalogues();
  const SoundClip* c = cat.sound(name);
  if (!c && !cat.sounds_unusable()) log_error("unknown sound '" + name + "'");
  return c;
}

}  // namespace stage
