/*
 * Gives an ads test a game of its own, built in a temporary directory, with an SDK and an alert
 * that record what they are asked. SetUp makes the directory, start() fills it with assets and
 * scenes and loads the first scene, and TearDown drops the game before deleting the files. Tests
 * then compare recorded calls, alerts and log lines, and forget() clears all three between steps.
 */
#include "tests/frame/ads_test_support.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "engine/services/services.h"
#include "frame/GameSettings.h"

namespace ads_test {

namespace fs = std::filesystem;

void AdsGameTest::SetUp() {
  std::string pattern = (fs::temp_directory_path() / "yum-adsgame-XXXXXX").string();
  // The X's are replaced inside pattern itself, so dir_ is set after this call.
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  dir_ = pattern;
  // Keep a developer's own settings file out of the test.
  ::setenv("XDG_CONFIG_HOME", (dir_ + "/config").c_str(), 1);
}

void AdsGameTest::TearDown() {
  h.reset();
  std::error_code ec;
  // Removes the links to the real assets, not the files they point to. With an error code it
  // reports failure without throwing.
  fs::remove_all(dir_, ec);
}

stage::testing::Harness& AdsGameTest::start(const std::vector<SceneEntry>& scenes) {
  const fs::path real = YUM_SOURCE_ASSETS;
  // A new number per start keeps a second game in one test apart from the first one's files, whose
  // links could not be created twice.
  const fs::path assets = dir_ + "/assets" + std::to_string(++games_);
  fs::create_directories(assets / "scenes");
  for (const char* f : {"sprites.json", "sounds.json", "settings.json"})
    fs::create_symlink(real / f, assets / f);
  nlohmann::json build = {{"scenes", nlohmann::json::array()}};
  for (size_t i = 0; i < scenes.size(); ++i) {
    const SceneEntry& s = scenes[i];
    std::string file = s.real_file.empty() ? "scene" + std::to_string(i) + ".json" : s.real_file;
    if (s.real_file.empty())
      std::ofstream(assets / "scenes" / file) << s.text;
    else
      fs::create_symlink(real / "scenes" / file, assets / "scenes" / file);
    build["scenes"].push_back({{"index", i}, {"name", s.name}, {"file", file}});
  }
  std::ofstream(assets / "scenes" / "build.json") << build.dump(2);

  stage::testing::HarnessOptions options;
  options.assets_dir = assets.string();
  h.reset();  // one world at a time
  h = std::make_unique<stage::testing::Harness>(options);
  auto& services = h->world().services();
  // Both services go in before the scene loads, so components that reach for the SDK as they start
  // find the recorder. The alert is built on the SDK, so the SDK comes first.
  sdk = &services.install_ads(std::make_unique<stage::RecordingAdsSdk>());
  alert = &services.install_alert(std::make_unique<SdkAwareAlert>(*sdk));
  const GameSettings g = current_game_settings().values;
  banner = g.banner_ad_unit;
  interstitial = g.interstitial_ad_unit;
  rewarded = g.rewarded_video_ad_unit;
  EXPECT_FALSE(banner.empty() || interstitial.empty() || rewarded.empty());
  EXPECT_TRUE(h->load_scene(0));
  h->step();
  return *h;
}

std::vector<std::string> AdsGameTest::debug_lines() const {
  std::vector<std::string> out;
  for (const auto& l : h->log().lines())
    if (l.level == stage::LogLevel::Debug) out.push_back(l.text);
  return out;
}

std::vector<std::string> AdsGameTest::warnings() const {
  std::vector<std::string> out;
  for (const auto& l : h->log().lines())
    if (l.level == stage::LogLevel::Warning) out.push_back(l.text);
  return out;
}

void AdsGameTest::forget() {
  h->world().log().clear();
  sdk->clear_calls();
  alert->shown.clear();
}

}  // namespace ads_test
