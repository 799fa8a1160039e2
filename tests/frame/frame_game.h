#pragma once
// A headless game for the frame's scenes, on an assets folder of its own: the real sprites,
// sounds, settings and frame scene files, and a build list in which chosen build indices get an
// empty stand-in scene (the station scenes, or frame scenes a test does not need).
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/services/browser.h"
#include "engine/services/recording_ads_sdk.h"
#include "engine/testing/harness.h"

namespace frame_test {

// Every station's level and tutorial scene.
std::set<int> all_station_scenes();

struct GameOptions {
  std::set<int> stand_ins = all_station_scenes();  // build indices with an empty stand-in scene
  std::set<int> broken;                            // stand-ins whose scene file has an error
};

class FrameGame {
 public:
  explicit FrameGame(GameOptions options = {});
  ~FrameGame();
  FrameGame(const FrameGame&) = delete;
  FrameGame& operator=(const FrameGame&) = delete;

  // A new run of the game on the same preference file; the previous run ends first.
  stage::testing::Harness& launch();
  stage::testing::Harness& h() { return *h_; }

  stage::RecordingAdsSdk& ads() { return *ads_; }
  // The names of the ads SDK calls since the last clear ("show_banner", ...).
  std::vector<std::string> ad_calls() const;
  const std::vector<std::string>& opened() const { return browser_->opened(); }

  // Build index of the running scene.
  int scene() const;
  // Loads a scene given as text under a build index, at once.
  bool load_fixture(const std::string& text, int index);
  // Makes the ads object that the start scene would have made (it survives loads).
  void make_ads_object();
  // Steps until the predicate holds, at most max_frames; the frames stepped, or -1.
  int frames_until(const std::function<bool()>& done, int max_frames);

 private:
  std::string dir_;
  std::unique_ptr<stage::testing::Harness> h_;
  stage::RecordingAdsSdk* ads_ = nullptr;
  stage::HeadlessBrowser* browser_ = nullptr;
};

}  // namespace frame_test
