/*
 * Reads the sprite, sound and settings files of an asset folder, lays the user's own settings over
 * the shipped ones, and answers lookups by name. Each entry is checked by itself, and faults are
 * gathered as text for the world to log, so one bad entry does not stop the rest. The result is
 * cached for the process, and worlds with the same folder and user file share it. Field codecs and
 * the load functions at the end turn names into pointers into the current world's catalogues.
 */
#include "engine/data/catalogues.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>

#include "engine/core/world.h"
#include "engine/data/data_file.h"
#include "engine/data/entry_reader.h"
#include "engine/data/quoted_text.h"
#include "engine/data/setting_rules.h"
#include "engine/services/audio_synth.h"

namespace stage {

namespace {

// An empty variable counts as unset. With only HOME=/home/u the base is /home/u/.config; with
// neither, it is .config in the working directory.
std::string user_settings_path() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  const char* home = std::getenv("HOME");
  std::string base = xdg && *xdg ? xdg : std::string(home && *home ? home : ".") + "/.config";
  return base + "/yumstreet/settings.json";
}

// Absent is no fault: load() reports only Unusable, so a missing file simply leaves its part
// empty.
enum class FileState { Absent, Unusable, Ok };

// One of the catalogue or settings files, which must hold a JSON object.
FileState read_object_file(const std::string& file, const std::string& holds, nlohmann::json& out,
                           std::string& error) {
  const ReadResult r = load_json_file(file, kDataFileLimit, out, error, false);
  if (r == ReadResult::Missing) return FileState::Absent;
  if (r == ReadResult::Failed) return FileState::Unusable;
  // A list or a bare number is valid JSON too, but has no names to go through.
  if (!out.is_object()) {
    error = file + ": expected an object of " + holds + ", not " + out.type_name();
    return FileState::Unusable;
  }
  return FileState::Ok;
}

// Why the game cannot use a setting: not one it reads, or a value its reader refuses.
std::string setting_problem(const std::string& key, const nlohmann::json& value) {
  const SettingRule* rule = find_setting_rule(key);
  if (!rule) {
    std::vector<std::string> known;
    for (const SettingRule& r : setting_rules()) known.push_back(r.key);
    return unknown_key_message(key, known);
  }
  // A rule without a check of its own accepts any value.
  return rule->problem ? rule->problem(value) : "";
}

// [a, b] of numbers a float holds, both positive when asked.
bool read_pair(EntryReader& read, const char* key, bool positive, Vec2& out) {
  const nlohmann::json* v = read.find(key);
  // An absent key is fine and leaves out as it was, so the caller's default stands. False means
  // present but wrong.
  if (!v) return true;
  // The three-number parser is borrowed for its checks of each number; the third part is not used.
  Vec3 p;
  std::string why;
  if (v->is_array() && v->size() == 2 && parse_vec3(*v, p, &why) &&
      (!positive || (p.x > 0 && p.y > 0))) {
    out = {p.x, p.y};
    return true;
  }
  // The reason is still empty when the numbers are good but the length or sign is not. So [0, 5]
  // as a size gives "expected [width, height] of positive numbers".
  read.fail(key, why.empty() ? std::string("expected [") + (positive ? "width, height" : "x, y") +
                                   "]" + (positive ? " of positive numbers" : "")
                             : why);
  return false;
}

// What can be told of the layers without drawing them: each is one kind, holds only that
// kind's keys (others are warned of and left out of `kept`), and its files stay in the folder.
void check_layers(EntryReader& read, const nlohmann::json& layers, nlohmann::json& kept,
                  std::vector<std::string>& warnings) {
  // kept must start as a copy of layers, since both are reached by the same index.
  for (size_t i = 0; i < layers.size(); ++i) {
    const nlohmann::json& layer = layers[i];
    const std::string at = "layers[" + std::to_string(i) + "]";
    if (!layer.is_object()) {
      read.fail(at, "expected an object, not " + std::string(layer.type_name()));
      continue;
    }
    // The first kind found goes to kind and a later one to second. A layer with both 'text' and
    // 'image' is refused, naming both.
    std::string kind, second;
    for (const std::string& k : sprite_layer_kinds())
      if (layer.contains(k)) (kind.empty() ? kind : second) = k;
    if (!second.empty()) {
      read.fail(at, "has one kind, found both '" + kind + "' and '" + second + "'");
      continue;
    }
    if (kind.empty()) {
      read.fail(at, "has no kind: it needs one of 'emoji', 'shape', 'text' or 'image'");
      continue;
    }
    for (auto& [key, value] : layer.items()) {
      const std::vector<std::string>& known = sprite_layer_keys(kind);
      if (std::find(known.begin(), known.end(), key) != known.end()) continue;
      read.warn(warnings, at + "." + key, unknown_key_message(key, known));
      // Erased from the copy, because the loop is still walking the original.
      kept[i].erase(key);
    }
    std::string why;
    if (auto it = layer.find("image");
        it != layer.end() && it->is_string() && !path_stays_inside(it->get<std::string>(), why))
      read.fail(at + ".image", why);
    // Counts bytes, not characters: an accented letter takes two or more in UTF-8. A value that is
    // not a string is not judged here.
    if (auto it = layer.find("text"); it != layer.end() && it->is_string() &&
                                      it->get_ref<const std::string&>().size() > kLongestSpriteText)
      read.fail(at + ".text", "is longer than " + std::to_string(kLongestSpriteText) + " bytes");
  }
}

// Field and reason of a synthesiser message: "tone: 'duration' is missing" is field
// "tone.duration", "is missing".
void split_recipe_error(const std::string& error, std::string& field, std::string& why) {
  const size_t colon = error.find(": ");
  const std::string kind = colon == std::string::npos ? "" : error.substr(0, colon);
  why = colon == std::string::npos ? error : error.substr(colon + 2);
  // A message about the sound as a whole has no field, which makes check_recipe() fail the entry
  // itself.
  field = kind == "sound" ? "" : kind;
  // For "'duration' is missing" the closing quote is at 9, so the name is characters 1 to 8 and
  // the reason starts at 11. The test on close keeps that start within the text.
  if (why.size() > 2 && why[0] == '\'') {
    const size_t close = why.find('\'', 1);
    if (close != std::string::npos && close + 1 < why.size()) {
      field += "." + why.substr(1, close - 1);
      why = why.substr(close + 2);
    }
  } else if (kind == "tune" && why.find("note") != std::string::npos) {
    // A message that speaks of a note without quoting a key is laid to the list of notes.
    field += ".notes";
  }
}

constexpr int kCheckRate = 8000;  // samples per second: a recipe's faults do not depend on it

// A clip's recipe as the audio back end will read it: unknown keys are warned of and left
// out, then it must synthesise, or name a file that is there.
bool check_recipe(EntryReader& read, const std::string& dir, const nlohmann::json& def,
                  nlohmann::json& kept, double& seconds, std::vector<std::string>& warnings) {
  read.unknown_keys(recipe_keys(), warnings, &kept);
  for (const char* kind : {"tone", "noise", "tune"}) {
    auto it = def.find(kind);
    // A kind that is absent or not an object has no keys to go through; the synthesiser judges the
    // recipe below.
    if (it == def.end() || !it->is_object()) continue;
    for (auto& [key, value] : it->items()) {
      const std::vector<std::string>& known = recipe_kind_keys(kind);
      if (std::find(known.begin(), known.end(), key) != known.end()) continue;
      read.warn(warnings, std::string(kind) + "." + key, unknown_key_message(key, known));
      kept[kind].erase(key);
    }
  }
  std::string error, field, why;
  // Synthesised from the cleaned copy, the same one the clip will keep. The length follows from
  // the sample count: 12000 samples at 8000 a second make 1.5 seconds.
  seconds = static_cast<double>(synthesise(kept, kCheckRate, error).size()) / kCheckRate;
  if (!error.empty()) {
    split_recipe_error(error, field, why);
    field.empty() ? read.fail_entry(why) : read.fail(field, why);
    return false;
  }
  const nlohmann::json* file = read.find("file");
  if (!file) return true;
  const std::string name = file->get<std::string>();
  // Checked before the name is joined to the folder, so a path leading out of it is not opened.
  if (!path_stays_inside(name, why)) {
    read.fail("file", why);
    return false;
  }
  // The content is dropped again; reading it only shows that the file is there and within the size
  // limit.
  std::string bytes;
  const std::string path = dir + "/" + name;
  const ReadResult r = read_regular_file(path, kMediaFileLimit, bytes, why);
  if (r == ReadResult::Ok) return true;
  read.fail("file", quote(name) + " " + why + " (looked at " + dir + "/" + shortened(name) + ")");
  return false;
}

}  // namespace

const std::vector<std::string>& sprite_layer_kinds() {
  static const std::vector<std::string> kinds = {"emoji", "shape", "text", "image"};
  return kinds;
}

const std::vector<std::string>& sprite_layer_keys(const std::string& kind) {
  // Only what sets each kind apart. The keys shared by all kinds are added once, in the table
  // below.
  static const std::map<std::string, std::vector<std::string>> keys = {
      {"emoji", {"emoji", "size"}},
      {"shape", {"shape", "fill", "outline", "outline_width", "radius", "size"}},
      {"text", {"text", "color", "font_size"}},
      {"image", {"image", "size"}},
  };
  static const std::map<std::string, std::vector<std::string>> with_common = [] {
    std::map<std::string, std::vector<std::string>> all = keys;
    for (auto& [kind, list] : all) list.insert(list.end(), {"offset", "scale", "rotation", "tint"});
    return all;
  }();
  // Kept static so that an unknown kind can return a reference that stays good.
  static const std::vector<std::string> none;
  auto it = with_common.find(kind);
  return it == with_common.end() ? none : it->second;
}

// load() reads dir_, and members are initialised in the order they are declared, so dir_ has to be
// declared before data_.
Catalogues::Catalogues(std::string assets_dir) : dir_(std::move(assets_dir)), data_(load(dir_)) {}

std::shared_ptr<const Catalogues::Data> Catalogues::load(const std::string& dir) {
  // The lock is held for the whole load, so two threads asking for the same folder do not both
  // parse it. Entries are not dropped, so a file edited later is not read again under the same
  // key.
  static std::mutex mutex;
  static std::map<std::string, std::shared_ptr<const Data>> cache;
  std::lock_guard<std::mutex> lock(mutex);
  const std::string user_file = user_settings_path();
  // The user file is part of the key, so a changed environment gives a separate entry.
  const std::string key = dir + "\n" + user_file;
  if (auto it = cache.find(key); it != cache.end()) return it->second;

  auto data = std::make_shared<Data>();
  // A file that fails as a whole goes into both lists, so it can be told apart from faults in
  // single entries.
  auto unusable = [&](const std::string& error) {
    data->errors.push_back(error);
    data->file_errors.push_back(error);
  };
  std::string error;

  nlohmann::json sprites;
  const std::string sprite_file = dir + "/sprites.json";
  FileState state = read_object_file(sprite_file, "sprites", sprites, error);
  if (state == FileState::Unusable) {
    // Keeps later lookups from reporting every sprite as unknown when the file itself is the
    // cause.
    data->sprites_unusable = true;
    unusable(error);
  }
  if (state == FileState::Ok) {
    for (auto& [path, def] : sprites.items()) {
      EntryReader read(def, sprite_file + ": sprite " + quote(path), data->errors);
      // An entry that is not an object is left out, so its name is unknown afterwards.
      if (!read.object()) continue;
      Sprite s;
      s.path = path;
      // The part after the last slash: "food/apple" gives "apple", and a path without a slash is
      // taken whole.
      s.name = path.substr(path.rfind('/') == std::string::npos ? 0 : path.rfind('/') + 1);
      read.unknown_keys({"size", "pivot", "layers"}, data->warnings);
      // Needed on its own because read_pair() lets an absent key pass.
      if (!read.find("size")) read.fail("size", "is missing");
      read_pair(read, "size", true, s.size);
      read_pair(read, "pivot", false, s.pivot);
      if (const nlohmann::json* layers = read.find("layers")) {
        if (layers->is_array()) {
          // The copy loses unknown keys in check_layers(), while the original stays whole for the
          // loop there.
          nlohmann::json kept = *layers;
          check_layers(read, *layers, kept, data->warnings);
          // A sprite that is refused is drawn as nothing, and reported only here.
          if (read.failures() == 0) s.layers = std::move(kept);
        } else {
          read.fail("layers", "expected a list");
        }
      }
      // Makes layers a list even when refused or absent, so readers need not check its type.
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
      EntryReader read(def, sound_file + ": sound " + quote(name), data->errors);
      SoundClip c;
      c.name = name;
      // A broken clip is kept, silent, so that scenes naming it still load.
      if (read.object()) {
        read.boolean("loop", c.loop, false);
        nlohmann::json kept = def;
        // The recipe is tried only when the loop flag was read without a fault.
        if (read.failures() == 0 && check_recipe(read, dir, def, kept, c.seconds, data->warnings)) {
          c.recipe = std::move(kept);
        } else {
          // Undone by hand, since the flag or the length may have been filled in before the fault
          // was found.
          c.loop = false;
          c.seconds = 0;
        }
      }
      data->sounds[name] = std::move(c);
    }
  }

  nlohmann::json settings;
  const std::string settings_file = dir + "/settings.json";
  state = read_object_file(settings_file, "settings", settings, error);
  if (state == FileState::Unusable) unusable(error);
  if (state == FileState::Ok) {
    for (auto& [k, v] : settings.items()) {
      const std::string why = setting_problem(k, v);
      // A known setting with a bad value is an error, but a name no rule knows is only a warning.
      if (!why.empty())
        (find_setting_rule(k) ? data->errors : data->warnings)
            .push_back(settings_file + ": setting " + quote(k) + ": " + why);
      // Names without a rule stop here and are not stored.
      if (!find_setting_rule(k)) continue;
      data->settings[k] = v;
      data->setting_files[k] = settings_file;
    }
    // Looks at the shipped file alone, so a required setting found only in the user's file is
    // still reported.
    for (const SettingRule& rule : setting_rules())
      if (rule.required && !settings.contains(rule.key))
        data->errors.push_back(settings_file + ": setting " + quote(rule.key) + ": is missing");
  }
  // The user's own file overrides key by key; a broken one is reported and left out, and so
  // is a value the game cannot use: the shipped one stays.
  nlohmann::json user;
  state = read_object_file(user_file, "settings", user, error);
  // Goes into errors but not file_errors, unlike a shipped file that fails.
  if (state == FileState::Unusable) data->errors.push_back(error + "; the file is ignored");
  if (state == FileState::Ok) {
    for (auto& [k, v] : user.items()) {
      if (const std::string why = setting_problem(k, v); !why.empty()) {
        // Chooses how the message ends: nothing more for an unknown name, otherwise whether a
        // shipped value remains or the setting has none.
        const bool shipped = data->settings.contains(k);
        data->warnings.push_back(user_file + ": setting " + quote(k) + ": " + why +
                                 (!find_setting_rule(k) ? ""
                                  : shipped             ? "; the shipped value is used"
                                                        : "; it is left out"));
        continue;
      }
      data->settings[k] = v;
      // Recorded together with the value, so setting_file() names the file whose value won.
      data->setting_files[k] = user_file;
    }
  }
  // Stored even when faults were found, so the next world gets the same data and the same
  // messages.
  cache[key] = data;
  return data;
}

// The pointer leads into the shared data, which the cache keeps, so it outlives the world that
// asked.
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
  // Empty when neither file gave the setting.
  return it == data_->setting_files.end() ? std::string() : it->second;
}

std::string Catalogues::setting(const std::string& key, const std::string& fallback) const {
  auto it = data_->settings.find(key);
  // Only strings are returned: a setting stored as the number 5 gives the fallback, not "5".
  if (it == data_->settings.end() || !it->is_string()) return fallback;
  return it->get<std::string>();
}

void FieldCodec<const Sprite*>::parse(const nlohmann::json& j, LoadContext& ctx,
                                      const Sprite*& out) {
  // Cleared first, so every early return leaves null. A JSON null is a valid way to name no sprite
  // and raises no error.
  out = nullptr;
  if (j.is_null()) return;
  if (!j.is_string()) return ctx.error("expected a sprite path");
  const Catalogues& cat = World::current().catalogues();
  out = cat.sprite(j.get<std::string>());
  // With sprites.json itself unusable, its one message says it all.
  if (!out && !cat.sprites_unusable()) ctx.error("unknown sprite " + quote(j.get<std::string>()));
}

void FieldCodec<const SoundClip*>::parse(const nlohmann::json& j, LoadContext& ctx,
                                         const SoundClip*& out) {
  out = nullptr;
  if (j.is_null()) return;
  if (!j.is_string()) return ctx.error("expected a sound name");
  const Catalogues& cat = World::current().catalogues();
  out = cat.sound(j.get<std::string>());
  // Silent when sounds.json could not be used, since load() has already reported that.
  if (!out && !cat.sounds_unusable()) ctx.error("unknown sound " + quote(j.get<std::string>()));
}

const Sprite* load_sprite(const std::string& path) {
  const Catalogues& cat = World::current().catalogues();
  const Sprite* s = cat.sprite(path);
  // Goes to the log, as there is no load context here to take the error. Callers must be ready for
  // null.
  if (!s && !cat.sprites_unusable()) log_error("unknown sprite " + quote(path));
  return s;
}

const SoundClip* load_clip(const std::string& name) {
  const Catalogues& cat = World::current().catalogues();
  // A clip refused at load is still found here, with no length and no loop, so null means that the
  // name is not in the catalogue.
  const SoundClip* c = cat.sound(name);
  if (!c && !cat.sounds_unusable()) log_error("unknown sound " + quote(name));
  return c;
}

}  // namespace stage
