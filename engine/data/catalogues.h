#pragma once
// The sprite and sound catalogues and the settings, read once per assets folder and shared.
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/field_codec.h"
#include "engine/core/math.h"

namespace stage {

struct Sprite {
  std::string path;        // "burger/4"
  std::string name;        // "4": the last part of the path
  Vec2 size{1, 1};         // world units
  Vec2 pivot{0.5f, 0.5f};  // fraction of the size
  nlohmann::json layers;   // drawn in order by the back end
};

// The kinds a sprite layer may be, and the keys a layer of one kind may hold (its own and the
// common offset, scale, rotation and tint); empty for an unknown kind.
const std::vector<std::string>& sprite_layer_kinds();
const std::vector<std::string>& sprite_layer_keys(const std::string& kind);

// The longest text a sprite's text layer may hold (bytes).
constexpr size_t kLongestSpriteText = 1000;

struct SoundClip {
  std::string name;
  nlohmann::json recipe;  // null for a clip whose entry is broken: it stays silent
  bool loop = false;
  double seconds = 0;  // how long one play lasts; 0 when not known before it is loaded (a file)
};

class Catalogues {
 public:
  explicit Catalogues(std::string assets_dir);
  const std::string& assets_dir() const { return dir_; }
  const Sprite* sprite(const std::string& path) const;
  const SoundClip* sound(const std::string& name) const;
  const std::map<std::string, Sprite>& sprites() const { return data_->sprites; }
  const std::map<std::string, SoundClip>& sounds() const { return data_->sounds; }
  // Settings from assets/settings.json, overridden key by key by the user's settings file.
  const nlohmann::json& settings() const { return data_->settings; }
  std::string setting(const std::string& key, const std::string& fallback = "") const;
  // The file a setting came from (the shipped one or the user's), for messages.
  std::string setting_file(const std::string& key) const;
  // Every problem found, each naming its file (and entry and field).
  const std::vector<std::string>& errors() const { return data_->errors; }
  // Problems that leave the entry usable, such as an unknown key (left out), each naming its
  // file, entry and field.
  const std::vector<std::string>& warnings() const { return data_->warnings; }
  // Those of the errors that leave a shipped file unusable as a whole (unreadable, not JSON,
  // not an object): the game cannot run on it.
  const std::vector<std::string>& file_errors() const { return data_->file_errors; }
  // sprites.json exists but could not be used: a reference to a sprite says nothing more.
  bool sprites_unusable() const { return data_->sprites_unusable; }
  bool sounds_unusable() const { return data_->sounds_unusable; }

 private:
  struct Data {
    std::map<std::string, Sprite> sprites;
    std::map<std::string, SoundClip> sounds;
    nlohmann::json settings = nlohmann::json::object();
    std::map<std::string, std::string> setting_files;
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
    std::vector<std::string> file_errors;
    bool sprites_unusable = false;
    bool sounds_unusable = false;
  };
  static std::shared_ptr<const Data> load(const std::string& dir);
  std::string dir_;
  std::shared_ptr<const Data> data_;
};

using SpriteRef = const Sprite*;
using ClipRef = const SoundClip*;

template <>
struct FieldCodec<const Sprite*> {
  static void parse(const nlohmann::json& j, LoadContext& ctx, const Sprite*& out);
  static void remap(const Sprite*&, const RefMap&) {}
};

template <>
struct FieldCodec<const SoundClip*> {
  static void parse(const nlohmann::json& j, LoadContext& ctx, const SoundClip*& out);
  static void remap(const SoundClip*&, const RefMap&) {}
};

// Loads a sprite by resource path; an unknown path logs an error naming it and gives nullptr.
const Sprite* load_sprite(const std::string& path);
const SoundClip* load_clip(const std::string& name);

}  // namespace stage
