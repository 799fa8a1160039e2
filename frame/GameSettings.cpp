/*
 * Validates the game's settings and copies the good ones into GameSettings. One table, kKnown,
 * gives each key its kind, and problem() holds the rule for each kind. That rule serves twice: as
 * a SettingRule registered during static initialisation, and through Reader when the values are
 * read. Reader collects an error for each missing or bad value instead of stopping, so one call
 * reports them all. current_game_settings repeats the whole check at each call.
 */
#include "frame/GameSettings.h"

#include "engine/core/world.h"
#include "engine/data/catalogues.h"
#include "engine/data/quoted_text.h"
#include "engine/data/setting_rules.h"
#include "engine/services/browser.h"

namespace {

enum class Kind { AdUnit, Address, Position };

struct Known {
  const char* key;
  Kind kind;
};

constexpr Known kKnown[] = {
    {"banner_ad_unit", Kind::AdUnit},         {"interstitial_ad_unit", Kind::AdUnit},
    {"rewarded_video_ad_unit", Kind::AdUnit}, {"banner_position", Kind::Position},
    {"privacy_document_url", Kind::Address},  {"privacy_page_url", Kind::Address},
    {"game_store_url", Kind::Address},        {"maker_store_url", Kind::Address},
};

// Why a value cannot be used as a setting of its kind; empty when it can. Values are quoted as
// JSON, so that a control character in one shows as an escape.
std::string problem(Kind kind, const nlohmann::json& value) {
  if (kind == Kind::Position)
    return stage::parse_banner_position(value)
               ? ""
               : "must be one of TopLeft, TopCenter, TopRight, Centered, BottomLeft, "
                 "BottomCenter, BottomRight (or 0 to 6), not " +
                     stage::shortened_json(value);
  if (!value.is_string()) return "must be a text, not " + stage::shortened_json(value);
  const std::string& s = value.get_ref<const std::string&>();
  // Length and alphabet are both tested: 31 or 33 digits fail on length, and 32 characters with
  // one capital "A" fail on the alphabet.
  if (kind == Kind::AdUnit)
    return s.size() == 32 && s.find_first_not_of("0123456789abcdef") == std::string::npos
               ? ""
               : "must be 32 lowercase hexadecimal digits, not " + stage::shortened_json(value);
  return stage::Browser::allowed(s)
             ? ""
             : "must be an https:// or store (market://, itms-apps://) address with no space, "
               "control or invisible character, not " +
                   stage::shortened_json(value);
}

// A key without a row in kKnown is checked as an address, so a new setting of another kind needs
// its row first.
Kind kind_of(const char* key) {
  for (const Known& k : kKnown)
    if (std::string(k.key) == key) return k.kind;
  return Kind::Address;
}

// The settings files are checked against these as they are read.
const stage::SettingRulesAdded kRules([] {
  std::vector<stage::SettingRule> rules;
  // Each rule captures its kind by value, because the rule is called long after this loop has
  // ended.
  for (const Known& k : kKnown)
    rules.push_back(
        {k.key, true, [kind = k.kind](const nlohmann::json& v) { return problem(kind, v); }});
  return rules;
}());

class Reader {
 public:
  // Only references are kept, so the settings, the error list and file_of must outlive the Reader,
  // as they do in read_game_settings.
  Reader(const nlohmann::json& settings, std::vector<std::string>& errors, const FileOf& file_of)
      : settings_(settings), errors_(errors), file_of_(file_of) {}

  // The setting's value when it is there and good; otherwise null, and an error.
  const nlohmann::json* get(const char* key) {
    if (!settings_.is_object() || !settings_.contains(key)) {
      fail(key, "is missing");
      return nullptr;
    }
    // The const operator[] of the JSON library must not be given a missing key, so the contains
    // test has to come first.
    const nlohmann::json& v = settings_[key];
    if (const std::string why = problem(kind_of(key), v); !why.empty()) {
      fail(key, why);
      return nullptr;
    }
    return &v;
  }

  // For the text kinds problem() accepts strings only, so the conversion cannot throw here.
  std::string text(const char* key) {
    const nlohmann::json* v = get(key);
    return v ? v->get<std::string>() : "";
  }

  // A setting that is there is named with the file it came from.
  void fail(const char* key, const std::string& why) {
    // A missing setting has no file, and file_of may be an empty function, as its default argument
    // is; the error then has no file prefix.
    std::string file = file_of_ && settings_.is_object() && settings_.contains(key) ? file_of_(key)
                                                                                    : std::string();
    errors_.push_back((file.empty() ? "" : file + ": ") + "setting '" + std::string(key) + "' " +
                      why);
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
  g.banner_ad_unit = r.text("banner_ad_unit");
  g.interstitial_ad_unit = r.text("interstitial_ad_unit");
  g.rewarded_video_ad_unit = r.text("rewarded_video_ad_unit");
  // The dereference is valid because get() returns only a value that parse_banner_position has
  // accepted; otherwise TopCenter stays.
  if (const nlohmann::json* p = r.get("banner_position"))
    g.banner_position = *stage::parse_banner_position(*p);
  g.privacy_document_url = r.text("privacy_document_url");
  g.privacy_page_url = r.text("privacy_page_url");
  g.game_store_url = r.text("game_store_url");
  g.maker_store_url = r.text("maker_store_url");
  return out;
}

// Without a world an empty object is checked, so all eight settings are reported missing.
SettingsCheck current_game_settings() {
  if (stage::World* w = stage::World::current_or_null())
    return read_game_settings(w->catalogues().settings(), [w](const std::string& key) {
      return w->catalogues().setting_file(key);
    });
  return read_game_settings(nlohmann::json::object());
}
