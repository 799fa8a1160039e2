// The ads facade: with no ads object it warns or stays silent; with one it logs, forwards to the
// ads object, and the consent operations act on the SDK before their alert goes up.
#include <functional>
#include <set>

#include "frame/QV_AdsManager.h"
#include "tests/frame/ads_test_support.h"

namespace {

using ads_test::Shown;
using Lines = std::vector<std::string>;
using stage::ConsentStatus;
using stage::RegulationAnswer;

const char* kNoAds = R"({ "objects": [ { "name": "Nothing" } ] })";
// One object carrying a Mediation component is enough for the facade to find its target; the scene
// above has an object without one.
const char* kWithAds =
    R"({ "objects": [ { "name": "Ads", "components": [ { "type": "Mediation" } ] } ] })";

// The name labels failures in the first test and is the key by which the second one picks an
// operation.
struct Operation {
  const char* name;
  std::function<void()> run;
};

std::vector<Operation> operations() {
  return {
      {"ShowAdvertisement", [] { QV_AdsManager::ShowAdvertisement(); }},
      {"ShowBanner", [] { QV_AdsManager::ShowBanner(); }},
      {"HideBanner", [] { QV_AdsManager::HideBanner(); }},
      {"DestroyBanner", [] { QV_AdsManager::DestroyBanner(); }},
      {"ShowRewarded", [] { QV_AdsManager().ShowRewarded(); }},
      {"ForceGDPR", [] { QV_AdsManager::ForceGDPR(); }},
      {"ShowConsent", [] { QV_AdsManager::ShowConsent(); }},
      {"GrantConsent", [] { QV_AdsManager::GrantConsent(); }},
      {"RevokeConsent", [] { QV_AdsManager::RevokeConsent(); }},
  };
}

class AdsFacadeTest : public ads_test::AdsGameTest {};

TEST_F(AdsFacadeTest, WithoutAnAdsObjectSixOperationsWarnAndTheConsentOnesDoNothing) {
  start({{"Empty", kNoAds, ""}});
  // The names must match those in operations(). ShowConsent, GrantConsent and RevokeConsent are
  // left out: without an ads object they stay silent and do not reach the SDK either.
  const std::set<std::string> warning = {"ShowAdvertisement", "ShowBanner",   "HideBanner",
                                         "DestroyBanner",     "ShowRewarded", "ForceGDPR"};
  for (const auto& op : operations()) {
    SCOPED_TRACE(op.name);
    forget();
    op.run();
    EXPECT_EQ(warnings(),
              warning.count(op.name) ? Lines{"Mediation Instance Not Found !"} : Lines{});
    EXPECT_EQ(debug_lines(), Lines{});
    EXPECT_EQ(sdk->calls(), Lines{});
    EXPECT_TRUE(alert->shown.empty());
  }
}

TEST_F(AdsFacadeTest, WithAnAdsObjectEachOperationLogsThenForwards) {
  start({{"Ads", kWithAds, ""}});
  // The unit names are filled in by start(), so these lines come after it. Recorded calls show
  // strings in quotes, so the quotes are added here.
  const std::string b = "\"" + banner + "\"";
  const std::string i = "\"" + interstitial + "\"";
  const std::string r = "\"" + rewarded + "\"";
  struct Case {
    const char* name;
    Lines log;    // debug lines, in order
    Lines calls;  // SDK operations, in order (names only)
  };
  // Showing an interstitial or a rewarded video is followed at once by a request for one, and
  // showing the banner by creating it. ForceGDPR and the consent operations are checked in the
  // next test.
  const Case cases[] = {
      {"ShowAdvertisement",
       {"Show Ad Called ---------->", "showing interstitial with AdUnit: " + interstitial,
        "requesting interstitial with AdUnit: " + interstitial},
       {"show_interstitial(" + i + ")", "request_interstitial(" + i + ", \"\", \"\")"}},
      {"ShowBanner",
       {"Show Banner Called ---------->", "showing banner with AdUnit: " + banner,
        "requesting banner with AdUnit: " + banner},
       {"show_banner(" + b + ", true)", "create_banner(" + b + ", 1)"}},
      {"HideBanner",
       {"Hide Banner Called ---------->", "hiding banner with AdUnit: " + banner},
       {"show_banner(" + b + ", false)"}},
      {"DestroyBanner",
       {"Destroy Banner Called ---------->", "destroying banner with AdUnit: " + banner},
       {"destroy_banner(" + b + ")"}},
      {"ShowRewarded",
       {"Rewarded Video Ad Called ---------->", "showing rewarded video with AdUnit: " + rewarded,
        "requesting rewarded video with AdUnit: " + rewarded},
       {"show_rewarded_video(" + r + ", none)", "request_rewarded_video"}},
  };
  auto ops = operations();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    forget();
    // A name with no matching operation runs nothing, and the log comparison then fails.
    for (const auto& op : ops)
      if (std::string(op.name) == c.name) op.run();
    EXPECT_EQ(debug_lines(), c.log);
    // Stops here on a wrong count, since the loop below indexes both lists by the same k.
    ASSERT_EQ(sdk->calls().size(), c.calls.size());
    // Searching backwards from position 0 can match at the start alone, so an expected call may
    // leave out its last arguments, as request_rewarded_video does.
    for (size_t k = 0; k < c.calls.size(); ++k)
      EXPECT_EQ(sdk->calls()[k].rfind(c.calls[k], 0), 0u) << sdk->calls()[k];
    EXPECT_TRUE(warnings().empty());
    EXPECT_TRUE(alert->shown.empty());
  }
}

TEST_F(AdsFacadeTest, ConsentOperationsActOnTheSdkThenConfirm) {
  start({{"Ads", kWithAds, ""}});
  forget();
  // The three run on one SDK without a reset between them, so the forced answer Yes still stands
  // in the later alerts, while the status goes from Unknown to Consented to Denied.
  QV_AdsManager::ForceGDPR();
  QV_AdsManager::GrantConsent();
  QV_AdsManager::RevokeConsent();
  EXPECT_EQ(sdk->calls(),
            (Lines{"force_regulation_applies()", "grant_consent()", "revoke_consent()"}));
  // Each alert went up after its SDK call had taken effect.
  EXPECT_EQ(
      alert->shown,
      (std::vector<Shown>{
          {"Consent", "GDPR Forced !", "Ok", RegulationAnswer::Yes, ConsentStatus::Unknown},
          {"Consent", "Granted Consent !", "Ok", RegulationAnswer::Yes, ConsentStatus::Consented},
          {"Consent", "Revoked Consent !", "Ok", RegulationAnswer::Yes, ConsentStatus::Denied}}));
  EXPECT_EQ(debug_lines(), Lines{});

  // ShowConsent goes through the ads object, which shows the dialog only while it is needed.
  for (auto [status, shown] :
       {std::pair{ConsentStatus::Denied, 1}, {ConsentStatus::Consented, 0}}) {
    // The status is set straight on the SDK. Denied still counts as needing the dialog, Consented
    // does not.
    sdk->status = status;
    // Without this the dialog of the first pass would be counted again in the second.
    sdk->clear_calls();
    QV_AdsManager::ShowConsent();
    EXPECT_EQ(static_cast<int>(sdk->calls_of("show_consent_dialog").size()), shown);
  }
}

}  // namespace
