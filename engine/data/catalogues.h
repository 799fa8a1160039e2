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

struct SoundClip {
  std::string name;
  nlohmann::json recipe;
  bool loop = false;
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
  const std::vector<std::string>& errors() const { return data_->errors; }

 private:
  struct Data {
    std::map<std::string, Sprite> sprites;
    std::map<std::string, SoundClip> sounds;
    nlohmann::json settings = nlohmann::json::object();
    std::vector<std::string> errors;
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
