#include "frame/GameSettings.h"

#include "engine/core/world.h"
#include "engine/data/catalogues.h"
#include "engine/services/browser.h"

namespace {

class Reader {
 public:
  Reader(const nlohmann::json& settings, std::vector<std::string>& errors, const FileOf& file_of)
      : settings_(settings), errors_(errors), file_of_(file_of) {}

  const nlohmann::json* get(const char* key) {
    if (!settings_.is_object() || !settings_.contains(key)) {
      fail(key, "is missing");
      return nullptr;
    }
    return &settings_[key];
  }

  // A setting that is there is named with the file it came from.
  void fail(const char* key, const std::string& why) {
    std::string file = file_of_ && settings_.is_object() && settings_.contains(key) ? file_of_(key)
                                                                                    : std::string();
    errors_.push_back((file.empty() ? "" : file + ": ") + "setting '" + std::string(key) + "' " +
                      why);
  }

  std::string text(const char* key) {
    const nlohmann::json* v = get(key);
    if (!v) return "";
    if (!v->is_string()) {
      fail(key, "must be a text");
      return "";
    }
    return v->get<std::string>();
  }

  std::string ad_unit(const char* key) {
    size_t before = errors_.size();
    std::string id = text(key);
    if (errors_.size() != before) return "";
    bool hex = id.size() == 32 && id.find_first_not_of("0123456789abcdef") == std::string::npos;
    if (!hex) {
      fail(key, "must be 32 lowercase hexadecimal digits, not '" + id + "'");
      return "";
    }
    return id;
  }

  std::string address(const char* key) {
    size_t before = errors_.size();
    std::string url = text(key);
    if (errors_.size() != before) return "";
    if (!stage::Browser::allowed(url)) {
      fail(key,
           "must be an https:// or store (market://, itms-apps://) address, not '" + url + "'");
      return "";
    }
    return url;
  }

 private:
  const nlohmann::json& settings_;
  std::vector<std::string>& errors_;
  const FileOf& file_of_;
};

}  // namespace

SettingsCheck read_game_settings(const nlohmann::json& settings, const FileOf& file_of) {
  SettingsCheck out;
  Reader r(settings, out.errors, file_of);
  GameSettings& g = out.values;
  g.banner_ad_unit = r.ad_unit("banner_ad_unit");
  g.interstitial_ad_unit = r.ad_unit("interstitial_ad_unit");
  g.rewarded_video_ad_unit = r.ad_unit("rewarded_video_ad_unit");
  if (const nlohmann::json* p = r.get("banner_position")) {
    if (auto pos = stage::parse_banner_position(*p))
      g.banner_position = *pos;
    else
      r.fail("banner_position",
             "must be one of TopLeft, TopCenter, TopRight, Centered, BottomLeft, BottomCenter, "
             "BottomRight (or 0 to 6)");
  }
  g.privacy_document_url = r.address("privacy_document_url");
  g.privacy_page_url = r.address("privacy_page_url");
  g.game_store_url = r.address("game_store_url");
  g.maker_store_url = r.address("maker_store_url");
  return out;
}

SettingsCheck current_game_settings() {
  if (stage::World* w = stage::World::current_or_null())
    return read_game_settings(w->catalogues().settings(), [w](const std::string& key) {
      return w->catalogues().setting_file(key);
    });
  return read_game_settings(nlohmann::json::object());
}
