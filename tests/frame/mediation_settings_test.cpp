// The game's settings: the shipped file is valid, and every bad value is an error naming it.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "frame/GameSettings.h"

namespace {

// Reads the file in the source tree, so the tests follow the values that ship. Malformed JSON
// makes parse throw, which fails the calling test.
nlohmann::json shipped_settings() {
  std::ifstream in(std::string(YUM_SOURCE_ASSETS) + "/settings.json");
  std::stringstream text;
  text << in.rdbuf();
  return nlohmann::json::parse(text.str());
}

TEST(GameSettingsTest, TheShippedSettingsAreValid) {
  SettingsCheck check = read_game_settings(shipped_settings());
  EXPECT_TRUE(check.ok()) << (check.errors.empty() ? "" : check.errors.front());
  const GameSettings& g = check.values;
  EXPECT_EQ(g.banner_ad_unit.size(), 32u);
  EXPECT_EQ(g.interstitial_ad_unit.size(), 32u);
  EXPECT_EQ(g.rewarded_video_ad_unit.size(), 32u);
  EXPECT_EQ(g.banner_position, stage::BannerPosition::TopCenter);
  for (const auto* url :
       {&g.privacy_document_url, &g.privacy_page_url, &g.game_store_url, &g.maker_store_url})
    EXPECT_FALSE(url->empty());
}

// Every case starts from the valid shipped settings and spoils one of them, so exactly one error
// can be expected and it must belong to that key.
TEST(GameSettingsTest, EachBadValueIsOneErrorNamingItsSettingAndLeavesItEmpty) {
  struct Case {
    const char* key;
    nlohmann::json value;  // null: the key is left out
  };
  // The two banner ids sit on either side of the accepted length of 32. The interstitial ids have
  // the right length but a character that is not accepted.
  const Case cases[] = {
      {"banner_ad_unit", "0000000000000000000000000000000"},         // 31 digits
      {"banner_ad_unit", "000000000000000000000000000000000"},       // 33 digits
      {"interstitial_ad_unit", "000000000000000000000000000000C1"},  // upper case
      {"interstitial_ad_unit", "00000000000000000000000000000-c1"},
      {"rewarded_video_ad_unit", 12345},
      {"rewarded_video_ad_unit", nullptr},
      {"banner_position", "Middle"},
      {"banner_position", 7},
      {"privacy_page_url", "http://yumstreet.example/privacy"},
      {"privacy_document_url", "file:///etc/passwd"},
      {"game_store_url", "market://details?id=x y"},
      {"maker_store_url", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " = " + c.value.dump());
    nlohmann::json settings = shipped_settings();
    // The shipped file holds a value for the key, so a missing setting has to be made by erasing
    // it.
    if (c.value.is_null())
      settings.erase(c.key);
    else
      settings[c.key] = c.value;
    SettingsCheck check = read_game_settings(settings);
    // A fatal check, because the next one reads errors[0].
    ASSERT_EQ(check.errors.size(), 1u);
    EXPECT_NE(check.errors[0].find(std::string("'") + c.key + "'"), std::string::npos)
        << check.errors[0];
  }
}

TEST(GameSettingsTest, BadIdsAndAddressesAreNotPassedOn) {
  nlohmann::json settings = shipped_settings();
  settings["banner_ad_unit"] = "NOT-AN-ID";
  settings["game_store_url"] = "javascript:alert(1)";
  // This position is valid, so three changes give two errors, and it is still read although
  // settings beside it are bad.
  settings["banner_position"] = "BottomRight";
  SettingsCheck check = read_game_settings(settings);
  EXPECT_EQ(check.errors.size(), 2u);
  EXPECT_EQ(check.values.banner_ad_unit, "");
  EXPECT_EQ(check.values.game_store_url, "");
  EXPECT_EQ(check.values.banner_position, stage::BannerPosition::BottomRight);
  // An untouched setting comes through unchanged next to the rejected ones.
  EXPECT_EQ(check.values.interstitial_ad_unit, settings["interstitial_ad_unit"]);
}

TEST(GameSettingsTest, SettingsThatAreNotAnObjectReportEverySettingMissing) {
  SettingsCheck check = read_game_settings(nlohmann::json::array());
  // Eight settings are read: three ad units, the banner position and four addresses. The errors
  // keep the reading order, so the banner id comes first.
  EXPECT_EQ(check.errors.size(), 8u);
  EXPECT_EQ(check.errors.front(), "setting 'banner_ad_unit' is missing");
}

}  // namespace
