#pragma once
// What the ads test-scene tests share: a headless game on the real sprites, sounds and
// settings, a build list of the tests' own choosing, the recording ads SDK and an alert that
// remembers what the SDK said when each dialog went up.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/services/alert.h"
#include "engine/services/recording_ads_sdk.h"
#include "engine/testing/harness.h"

namespace ads_test {

struct Shown {
  std::string title, message, button;
  stage::RegulationAnswer regulation;  // the SDK's answers at the moment the alert was shown
  stage::ConsentStatus status;
  bool operator==(const Shown&) const = default;
};

class SdkAwareAlert : public stage::Alert {
 public:
  explicit SdkAwareAlert(stage::RecordingAdsSdk& sdk) : sdk_(sdk) {}
  void show(const std::string& title, const std::string& message,
            const std::string& button) override {
    shown.push_back({title, message, button, sdk_.regulation, sdk_.status});
  }
  std::vector<Shown> shown;

 private:
  stage::RecordingAdsSdk& sdk_;
};

// A scene of the build list: its name and either its JSON text or a file of assets/scenes/.
struct SceneEntry {
  std::string name;
  std::string text;       // written to the test's own scenes folder
  std::string real_file;  // or linked from the game's assets/scenes/
};

class AdsGameTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Starts a game whose build list holds these scenes (indices from 0), loads the first one
  // and runs one frame.
  stage::testing::Harness& start(const std::vector<SceneEntry>& scenes);

  std::vector<std::string> debug_lines() const;
  std::vector<std::string> warnings() const;
  // Forgets the log, the SDK calls and the alerts so far.
  void forget();
  std::string scene_name() const { return h->world().scenes().current_name(); }

  std::string banner, interstitial, rewarded;  // the shipped ad-unit ids
  std::unique_ptr<stage::testing::Harness> h;
  stage::RecordingAdsSdk* sdk = nullptr;
  SdkAwareAlert* alert = nullptr;

 private:
  std::string dir_;
  int games_ = 0;
};

}  // namespace ads_test
