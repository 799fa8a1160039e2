// The ads object against a recording SDK: log lines, SDK calls, follow-up requests, the
// singleton and the consent rules.
#include "frame/Mediation.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "engine/services/local_ads_sdk.h"
#include "engine/services/recording_ads_sdk.h"
#include "engine/services/services.h"
#include "engine/testing/harness.h"

namespace {

namespace fs = std::filesystem;
using stage::AdsEvent;
using stage::ConsentStatus;
using stage::RegulationAnswer;
using Lines = std::vector<std::string>;

// Each id has the 32 characters the settings require, and each repeats a different letter, so a
// log line or SDK call that uses the wrong id shows up in a comparison.
const std::string kBanner(32, 'a');
const std::string kInter(32, 'c');
const std::string kRewarded(32, 'd');

// A complete valid set; tests erase or change single entries to see what follows from them.
nlohmann::json full_settings() {
  return {{"banner_ad_unit", kBanner},
          {"interstitial_ad_unit", kInter},
          {"rewarded_video_ad_unit", kRewarded},
          {"banner_position", "TopCenter"},
          {"privacy_document_url", "https://yumstreet.example/privacy-document"},
          {"privacy_page_url", "https://yumstreet.example/privacy"},
          {"game_store_url", "market://details?id=example.yumstreet"},
          {"maker_store_url", "market://dev?id=example.yumstreet.makers"}};
}

// The component sets no fields, so its banner position comes from the settings.
const char* kAdsScene =
    R"({ "objects": [ { "name": "Ads", "components": [ { "type": "Mediation" } ] } ] })";

// start() builds a world with its own settings and lets the ads object begin; run() then isolates
// one operation's log lines and SDK calls. sdk_ points into the current world, so it is valid only
// until h_ is reset or replaced.
class MediationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "yum-ads-XXXXXX").string();
    // A fatal failure in SetUp keeps the test body from running without a folder.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    // Keep a developer's own settings file out of the test.
    ::setenv("XDG_CONFIG_HOME", (dir_ + "/config").c_str(), 1);
  }
  void TearDown() override {
    // The world ends before the folder it was reading from is removed.
    h_.reset();
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  // A headless game whose assets folder holds only these settings, with the recording SDK.
  stage::testing::Harness& start(const nlohmann::json& settings, const char* scene = kAdsScene) {
    // Settings are read once per assets folder, so every game gets a folder of its own.
    std::string assets = dir_ + "/assets" + std::to_string(++games_);
    fs::create_directories(assets);
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // harness is made.
    std::ofstream(assets + "/settings.json") << settings.dump();
    stage::testing::HarnessOptions options;
    options.assets_dir = assets;
    h_.reset();  // one world at a time
    h_ = std::make_unique<stage::testing::Harness>(options);
    if (!use_stand_in_) {
      sdk_ = &h_->world().services().install_ads(std::make_unique<stage::RecordingAdsSdk>());
      // Set before the scene loads so that the ads object sees this answer from its first frame.
      sdk_->regulation = sdk_regulation_;
    }
    EXPECT_TRUE(h_->load_scene_json(scene));
    // The step lets the ads object start, so callers find its initialising calls already recorded.
    h_->step();
    return *h_;
  }

  Mediation& ads() { return *h_->get<Mediation>("Ads"); }

  // Keeps the Debug level alone, so warnings and errors from the same operation do not appear in
  // the compared lines and need a separate check with logged().
  Lines debug_lines() const {
    Lines out;
    for (const auto& l : h_->log().lines())
      if (l.level == stage::LogLevel::Debug) out.push_back(l.text);
    return out;
  }

  // Runs one operation and gives what it logged and what it asked of the SDK.
  std::pair<Lines, Lines> run(void (Mediation::*op)()) {
    // Both records are emptied first, so what is returned belongs to this operation and not to
    // start() or an earlier case.
    h_->world().log().clear();
    sdk_->clear_calls();
    (ads().*op)();
    return {debug_lines(), sdk_->calls()};
  }

  std::string dir_;
  std::unique_ptr<stage::testing::Harness> h_;
  stage::RecordingAdsSdk* sdk_ = nullptr;
  // When true, the world keeps the SDK it was created with instead of the recording one. Must be
  // set before start().
  bool use_stand_in_ = false;
  // Copied into the SDK by start(); once a game is running, a test changes sdk_->regulation
  // instead.
  RegulationAnswer sdk_regulation_ = RegulationAnswer::Unknown;
  // Numbers the asset folders: the first game uses assets1, the second assets2.
  int games_ = 0;  // keep the game's own stand-in SDK
};

// Gives the text the recording SDK stores for this call. The number is the banner position's
// value: TopCenter is 1, BottomRight is 6.
std::string create_banner(int position) {
  return "create_banner(\"" + kBanner + "\", " + std::to_string(position) + ")";
}
// Built from the ids above, which must stay defined first, as these globals are initialised in the
// order they appear.
const std::string kRequestInterstitial = "request_interstitial(\"" + kInter + "\", \"\", \"\")";
// The targeting values are written out here because they do not come from the settings.
const std::string kRequestRewarded = "request_rewarded_video(\"" + kRewarded +
                                     "\", none, \"rewarded, video, zanvo\", none, 37.7833, "
                                     "122.4167, \"customer101\")";

TEST_F(MediationTest, StartInitialisesTheSdkWithTheFirstBannerIdAndLoadsThePlugins) {
  auto& h = start(full_settings());
  // The whole list is compared, so the order counts too: the SDK is initialised before the
  // plug-ins load, and no further call is made at the start.
  EXPECT_EQ(sdk_->calls(),
            (Lines{"initialize(\"" + kBanner + "\")",
                   "load_mediation_plugins(banner, [\"" + kBanner + "\"])",
                   "load_mediation_plugins(interstitial, [\"" + kInter + "\"])",
                   "load_mediation_plugins(rewarded_video, [\"" + kRewarded + "\"])"}));
  EXPECT_EQ(Mediation::Instance.get(), &ads());
  EXPECT_TRUE(h.find("Ads")->survives_loads());
}

// All cases run on one ads object, one after the other. The three show operations end by
// requesting the next advert of their kind, so they give two log lines and two calls; requesting,
// hiding and destroying give one of each.
TEST_F(MediationTest, EveryOperationLogsEachIdAndEndsWithItsFollowUpRequest) {
  start(full_settings());
  struct Case {
    const char* name;
    void (Mediation::*op)();
    Lines logs;
    Lines calls;
  };
  const Case cases[] = {
      {"RequestBanner",
       &Mediation::RequestBanner,
       {"requesting banner with AdUnit: " + kBanner},
       {create_banner(1)}},
      {"ShowBanner",
       &Mediation::ShowBanner,
       {"showing banner with AdUnit: " + kBanner, "requesting banner with AdUnit: " + kBanner},
       {"show_banner(\"" + kBanner + "\", true)", create_banner(1)}},
      {"HideBanner",
       &Mediation::HideBanner,
       {"hiding banner with AdUnit: " + kBanner},
       {"show_banner(\"" + kBanner + "\", false)"}},
      {"DestroyBanner",
       &Mediation::DestroyBanner,
       {"destroying banner with AdUnit: " + kBanner},
       {"destroy_banner(\"" + kBanner + "\")"}},
      {"RequestInterstitial",
       &Mediation::RequestInterstitial,
       {"requesting interstitial with AdUnit: " + kInter},
       {kRequestInterstitial}},
      {"ShowInterstitial",
       &Mediation::ShowInterstitial,
       {"showing interstitial with AdUnit: " + kInter,
        "requesting interstitial with AdUnit: " + kInter},
       {"show_interstitial(\"" + kInter + "\")", kRequestInterstitial}},
      {"RequestRewarded",
       &Mediation::RequestRewarded,
       {"requesting rewarded video with AdUnit: " + kRewarded},
       {kRequestRewarded}},
      {"ShowRewarded",
       &Mediation::ShowRewarded,
       {"showing rewarded video with AdUnit: " + kRewarded,
        "requesting rewarded video with AdUnit: " + kRewarded},
       {"show_rewarded_video(\"" + kRewarded + "\", none)", kRequestRewarded}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The pair is unpacked into log lines and SDK calls, which are compared in full, so an extra
    // line or call fails the case as well.
    auto [logs, calls] = run(c.op);
    EXPECT_EQ(logs, c.logs);
    EXPECT_EQ(calls, c.calls);
  }
}

TEST_F(MediationTest, EmptyListsLogOnlyWhereTheyShouldAndNeverReachTheSdk) {
  nlohmann::json settings = full_settings();
  settings.erase("banner_ad_unit");
  settings.erase("interstitial_ad_unit");
  settings.erase("rewarded_video_ad_unit");
  // Has to be set before start() to reach the new SDK; the consent dialog further down is shown
  // only if the regulation applies.
  sdk_regulation_ = RegulationAnswer::Yes;
  auto& h = start(settings);
  // Without a banner id there is nothing to initialise with: an error, not a crash. The
  // plug-ins still load and the consent dialog is still listened for.
  EXPECT_TRUE(h.logged("Mediation: no banner ad unit; the ads SDK is not initialised"));
  EXPECT_TRUE(h.logged("setting 'banner_ad_unit' is missing"));
  EXPECT_EQ(sdk_->calls(),
            (Lines{"load_mediation_plugins(banner, [])", "load_mediation_plugins(interstitial, [])",
                   "load_mediation_plugins(rewarded_video, [])"}));
  // The event is raised by hand, and the step lets the ads object act on it.
  sdk_->emit(AdsEvent::ConsentDialogLoaded);
  h.step();
  EXPECT_EQ(sdk_->calls_of("show_consent_dialog").size(), 1u);
  sdk_->clear_calls();

  struct Case {
    const char* name;
    void (Mediation::*op)();
    Lines logs;
  };
  // With no ids, the requests and ShowRewarded log nothing, while the other operations log one
  // line. The show operations do not go on to a follow-up request, as its log line would appear
  // here.
  const Case cases[] = {
      {"RequestBanner", &Mediation::RequestBanner, {}},
      {"ShowBanner", &Mediation::ShowBanner, {"No banner AdUnits available"}},
      {"HideBanner", &Mediation::HideBanner, {"No banner AdUnits available"}},
      {"DestroyBanner", &Mediation::DestroyBanner, {"No banner AdUnits available"}},
      {"RequestInterstitial", &Mediation::RequestInterstitial, {}},
      {"ShowInterstitial", &Mediation::ShowInterstitial, {"No Interstitial AdUnits available"}},
      {"RequestRewarded", &Mediation::RequestRewarded, {}},
      {"ShowRewarded", &Mediation::ShowRewarded, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto [logs, calls] = run(c.op);
    EXPECT_EQ(logs, c.logs);
    EXPECT_TRUE(calls.empty());
  }
}

// Settings under names that look like targeting are added, and the request must still equal the
// fixed text.
TEST_F(MediationTest, TheRewardedTargetingIsFixedWhateverTheSettingsSay) {
  nlohmann::json settings = full_settings();
  settings["rewarded_keywords"] = "something else";
  settings["rewarded_latitude"] = 1.5;
  settings["rewarded_customer_id"] = "someone";
  start(settings);
  auto [logs, calls] = run(&Mediation::RequestRewarded);
  EXPECT_EQ(calls, Lines{kRequestRewarded});
}

TEST_F(MediationTest, BannerPositionComesFromSettingsThenSceneDataAndOnlySevenValuesCreate) {
  struct Case {
    const char* settings_position;
    // Raw JSON text pasted into the scene, so a name carries its own quotes and a number does not.
    const char* scene_field;  // nullptr: not set by the scene
    Lines calls;
  };
  // The scene's value wins over the settings: TopCenter with "BottomRight" gives 6. Numbers are
  // accepted from 0 to 6, and the values just outside, -1 and 7, create no banner.
  const Case cases[] = {
      {"TopCenter", nullptr, {create_banner(1)}},
      {"BottomLeft", nullptr, {create_banner(4)}},
      {"TopCenter", "\"BottomRight\"", {create_banner(6)}},
      {"TopCenter", "0", {create_banner(0)}},
      {"TopCenter", "7", {}},
      {"TopCenter", "-1", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.settings_position) + " / " + (c.scene_field ? c.scene_field : "-"));
    nlohmann::json settings = full_settings();
    settings["banner_position"] = c.settings_position;
    // For the scene value 0 this gives the text , "zanvoBannerPosition": 0 with its leading comma,
    // so it can follow the type entry; without a scene value nothing is added.
    std::string field =
        c.scene_field ? std::string(", \"zanvoBannerPosition\": ") + c.scene_field : "";
    std::string scene = R"({ "objects": [ { "name": "Ads", "components": [ { "type": "Mediation")" +
                        field + " } ] } ] }";
    start(settings, scene.c_str());
    auto [logs, calls] = run(&Mediation::RequestBanner);
    // The request is logged even when the position is out of range and no SDK call follows.
    EXPECT_EQ(logs, Lines{"requesting banner with AdUnit: " + kBanner});
    EXPECT_EQ(calls, c.calls);
  }
}

TEST_F(MediationTest, ASecondAdsObjectRemovesItsOwnObjectAndTheSdkStartsOnce) {
  auto& h = start(full_settings());
  // The pointer can still be compared after the next load because the first ads object survives
  // it.
  Mediation* first = &ads();
  ASSERT_TRUE(h.load_scene_json(R"({ "objects": [
      { "name": "Ads", "components": [ { "type": "Mediation" } ] },
      { "name": "Menu" } ] })",
                                "menu"));
  // Gives the second ads object a frame in which to remove itself.
  h.step();
  EXPECT_EQ(Mediation::Instance.get(), first);
  // The loaded scene's own search finds no "Ads", while the harness search below still finds the
  // survivor.
  EXPECT_EQ(h.world().scene().find("Ads"), nullptr);  // the newcomer is gone
  EXPECT_NE(h.find("Menu"), nullptr);                 // and only its own object went
  EXPECT_EQ(h.find("Ads"), first->object());          // the first survived the load
  // The calls were not cleared after start(), so these counts cover both ads objects: one
  // initialisation and three plug-in loads, all made by the first.
  EXPECT_EQ(sdk_->calls_of("initialize").size(), 1u);
  EXPECT_EQ(sdk_->calls_of("load_mediation_plugins").size(), 3u);
}

TEST_F(MediationTest, InstanceEndsWithItsObjectAndWithItsWorld) {
  auto& h = start(full_settings());
  stage::destroy(h.find("Ads"));
  // The step completes the destruction; the static handle then reads as empty instead of pointing
  // at a dead object.
  h.step();
  EXPECT_FALSE(Mediation::Instance);

  start(full_settings());
  // Confirms that the second game did set the handle, so that the empty handle after the reset
  // means something.
  ASSERT_TRUE(Mediation::Instance);
  h_.reset();
  EXPECT_FALSE(Mediation::Instance);  // a new world starts without an ads object
}

TEST_F(MediationTest, CallersWithoutAnAdsObjectGetAWarningInsteadOfACrash) {
  auto& h = start(full_settings(), R"({ "objects": [ { "name": "Level" } ] })");
  sdk_->clear_calls();
  EXPECT_EQ(Mediation::instance_or_warn("Level1_SCript"), nullptr);
  Mediation::request_interstitial_if_present("Level1_SCript");
  Mediation::show_interstitial_if_present("Level1_SCript");
  // One warning from each of the three calls above, prefixed with the caller's name that was
  // passed in.
  EXPECT_EQ(h.log().count("Level1_SCript: no ads object exists; advert skipped"), 3);
  EXPECT_TRUE(sdk_->calls().empty());

  // The same call with an ads object present shows the advert and requests the next, so the
  // silence above came from the missing object.
  ASSERT_TRUE(h.load_scene_json(kAdsScene));
  h.step();
  sdk_->clear_calls();
  Mediation::show_interstitial_if_present("Level1_SCript");
  EXPECT_EQ(sdk_->calls(), (Lines{"show_interstitial(\"" + kInter + "\")", kRequestInterstitial}));
}

TEST_F(MediationTest, ConsentDialogLoadsAndShowsOnlyWhenTheRegulationAppliesAndConsentIsMissing) {
  start(full_settings());
  struct Case {
    RegulationAnswer regulation;
    ConsentStatus status;
    bool shows;
  };
  // Loading depends on the regulation alone and happens only for Yes. Showing also needs a status
  // of Unknown or Denied; the other three statuses count as settled and keep the dialog away.
  const Case cases[] = {
      {RegulationAnswer::Unknown, ConsentStatus::Unknown, false},
      {RegulationAnswer::No, ConsentStatus::Unknown, false},
      {RegulationAnswer::Yes, ConsentStatus::Unknown, true},
      {RegulationAnswer::Yes, ConsentStatus::Denied, true},
      {RegulationAnswer::Yes, ConsentStatus::DoNotTrack, false},
      {RegulationAnswer::Yes, ConsentStatus::PotentialWhitelist, false},
      {RegulationAnswer::Yes, ConsentStatus::Consented, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "regulation " << static_cast<int>(c.regulation)
                                      << " status " << static_cast<int>(c.status));
    // The answers are changed on the running SDK, so one ads object serves all cases.
    sdk_->regulation = c.regulation;
    sdk_->status = c.status;
    sdk_->clear_calls();
    ads().ShowConsent();
    ads().LoadConsent();
    EXPECT_EQ(sdk_->calls_of("show_consent_dialog").size(), c.shows ? 1u : 0u);
    EXPECT_EQ(sdk_->calls_of("load_consent_dialog").size(),
              c.regulation == RegulationAnswer::Yes ? 1u : 0u);
  }
}

TEST_F(MediationTest, ConsentDialogLoadedShowsItOnALaterFrame) {
  auto& h = start(full_settings());
  // Changed after the start, so the answer is looked up when the event is handled and not
  // remembered from the first frame.
  sdk_->regulation = RegulationAnswer::Yes;
  sdk_->emit(AdsEvent::ConsentDialogLoaded);
  // Raising the event does not show the dialog by itself; that waits for the next step.
  EXPECT_TRUE(sdk_->calls_of("show_consent_dialog").empty());
  h.step();
  EXPECT_EQ(sdk_->calls_of("show_consent_dialog").size(), 1u);
  h.step();
  // The count stays at one, so the event is handled once and not again on later frames.
  EXPECT_EQ(sdk_->calls_of("show_consent_dialog").size(), 1u);
}

TEST_F(MediationTest, RevokingConsentConfirmsWithAnAlertAndGrantingDoesNot) {
  auto& h = start(full_settings());
  // The cast is to a reference, so a different kind of alert throws and fails the test instead of
  // giving a null pointer.
  auto& alert = dynamic_cast<stage::HeadlessAlert&>(*h.world().services().alert);
  ads().GrantConsent();
  EXPECT_EQ(sdk_->calls_of("grant_consent").size(), 1u);
  EXPECT_TRUE(alert.shown().empty());
  ads().RevokeConsent();
  EXPECT_EQ(sdk_->calls_of("revoke_consent").size(), 1u);
  // The full list is compared: one alert in total, with its title, message and button text.
  EXPECT_EQ(alert.shown(), (std::vector<stage::HeadlessAlert::Shown>{
                               {"GDPR Ads Consent", "GDPR Ads Consent Has Been Revoked", "Ok"}}));
}

// With the game's own stand-in SDK: the consent card comes once the dialog has loaded.
TEST_F(MediationTest, WithTheStandInTheConsentCardAppearsOnceTheDialogHasLoaded) {
  // Read by start(), so it has to be set first.
  use_stand_in_ = true;
  auto& h = start(full_settings());
  auto& local = dynamic_cast<stage::LocalAdsSdk&>(*h.world().services().ads);
  // Without this the regulation might not apply, and the dialog loads only when it does.
  local.force_regulation_applies();
  ads().LoadConsent();
  h.step(29);  // 0.5 s of real time is 30 frames
  EXPECT_FALSE(local.screen().card);
  h.step();
  // Fatal, because the next line looks inside the card. It appears in the 30th frame after the
  // load was asked for, not in the 29th.
  ASSERT_TRUE(local.screen().card);
  EXPECT_EQ(local.screen().card->kind, stage::AdsScreen::CardKind::Consent);
}

}  // namespace
