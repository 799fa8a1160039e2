#pragma once
// Outside services the game reaches through the engine: adverts, browser, alert, audio.
// A new world starts with the headless ones (the local ads stand-in, recording browser and
// alert); the window back end or a test replaces them.
#include <memory>

#include "engine/services/ads_sdk.h"
#include "engine/services/alert.h"
#include "engine/services/browser.h"

namespace stage {

class World;

struct Services {
  Services();
  ~Services();

  std::unique_ptr<AdsSdk> ads;
  std::unique_ptr<Browser> browser;
  std::unique_ptr<Alert> alert;

  // Puts in another implementation and returns it, e.g. a test's RecordingAdsSdk.
  template <class T>
  T& install_ads(std::unique_ptr<T> sdk) {
    T& out = *sdk;
    ads = std::move(sdk);
    return out;
  }
  template <class T>
  T& install_browser(std::unique_ptr<T> b) {
    T& out = *b;
    browser = std::move(b);
    return out;
  }
  template <class T>
  T& install_alert(std::unique_ptr<T> a) {
    T& out = *a;
    alert = std::move(a);
    return out;
  }

  // Called by the frame right after the input phase: the ads SDK's timers and card taps, then
  // the events queued since the last frame.
  void frame(World& world);
};

}  // namespace stage
