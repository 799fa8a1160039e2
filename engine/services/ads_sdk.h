#pragma once
// The advertising SDK as the game sees it. The game's ads object is its only caller.
//
// Every public call is recorded (operation and arguments, as text) and then handed to the
// implementation's do_ hook, so the stand-in, the test fake and any later SDK all keep the
// same record. Events never reach subscribers from inside the call that caused them: they
// wait in a queue that the frame drains (Services::frame, right after the input phase).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/refs.h"
#include "engine/services/banner_position.h"

namespace stage {

class Component;
class Input;

enum class AdFormat { Banner, Interstitial, RewardedVideo };

// Whether the privacy regulation applies to this player.
enum class RegulationAnswer { Unknown, No, Yes };

enum class ConsentStatus : int {
  Unknown = 0,
  Denied = 1,
  DoNotTrack = 2,
  PotentialWhitelist = 3,
  Consented = 4,
};

enum class AdsEvent { ConsentDialogLoaded, RewardedVideoLoaded, RewardGranted };
const char* ads_event_name(AdsEvent e);

// Per-network settings passed with a rewarded-video request.
struct MediationSetting {
  std::string network;
  std::string key;
  std::string value;
};

// What a rewarded-video request carries besides its ad-unit id.
struct RewardedVideoRequest {
  std::vector<MediationSetting> mediation_settings;  // empty: none
  std::string keywords;
  std::optional<std::string> user_data_keywords;  // nullopt: none
  double latitude = 0;
  double longitude = 0;
  std::string customer_id;
};

class AdsSdk {
 public:
  using Callback = std::function<void()>;

  AdsSdk() = default;
  virtual ~AdsSdk();
  AdsSdk(const AdsSdk&) = delete;
  AdsSdk& operator=(const AdsSdk&) = delete;

  void initialize(const std::string& ad_unit);
  void load_mediation_plugins(AdFormat format, const std::vector<std::string>& ad_units);

  void create_banner(const std::string& ad_unit, BannerPosition position);
  void show_banner(const std::string& ad_unit, bool shown);  // shown = false hides it
  void destroy_banner(const std::string& ad_unit);

  void request_interstitial(const std::string& ad_unit, const std::string& keywords,
                            const std::string& user_data_keywords);
  void show_interstitial(const std::string& ad_unit);
  bool is_interstitial_ready(const std::string& ad_unit);

  void request_rewarded_video(const std::string& ad_unit, const RewardedVideoRequest& request);
  void show_rewarded_video(const std::string& ad_unit,
                           const std::optional<std::string>& custom_data);

  RegulationAnswer privacy_regulation_applies();
  ConsentStatus consent_status();
  void load_consent_dialog();
  void show_consent_dialog();
  void grant_consent();
  void revoke_consent();
  void force_regulation_applies();

  // Events. A subscription with an owner ends by itself when the owner is gone.
  int subscribe(AdsEvent event, Callback callback, Component* owner = nullptr);
  void unsubscribe(int id);
  // Hands out the events queued before this call; events raised meanwhile wait for the next.
  void deliver_events();
  int pending_events() const { return static_cast<int>(queue_.size()); }

  // Once per frame, after the input phase: timers in real seconds, and the pointer for an
  // implementation that draws over the game.
  virtual void advance(float real_delta, Input& input);

  // Every call so far, oldest first, e.g. create_banner("0123...", 1).
  const std::vector<std::string>& calls() const { return calls_; }
  std::vector<std::string> calls_of(const std::string& operation) const;
  void clear_calls() { calls_.clear(); }

 protected:
  // Queues an event for the next delivery.
  void raise(AdsEvent event);

  virtual void do_initialize(const std::string& ad_unit) = 0;
  virtual void do_load_mediation_plugins(AdFormat format,
                                         const std::vector<std::string>& ad_units) = 0;
  virtual void do_create_banner(const std::string& ad_unit, BannerPosition position) = 0;
  virtual void do_show_banner(const std::string& ad_unit, bool shown) = 0;
  virtual void do_destroy_banner(const std::string& ad_unit) = 0;
  virtual void do_request_interstitial(const std::string& ad_unit, const std::string& keywords,
                                       const std::string& user_data_keywords) = 0;
  virtual void do_show_interstitial(const std::string& ad_unit) = 0;
  virtual bool do_is_interstitial_ready(const std::string& ad_unit) = 0;
  virtual void do_request_rewarded_video(const std::string& ad_unit,
                                         const RewardedVideoRequest& request) = 0;
  virtual void do_show_rewarded_video(const std::string& ad_unit,
                                      const std::optional<std::string>& custom_data) = 0;
  virtual RegulationAnswer do_privacy_regulation_applies() = 0;
  virtual ConsentStatus do_consent_status() = 0;
  virtual void do_load_consent_dialog() = 0;
  virtual void do_show_consent_dialog() = 0;
  virtual void do_grant_consent() = 0;
  virtual void do_revoke_consent() = 0;
  virtual void do_force_regulation_applies() = 0;

 private:
  struct Subscription {
    int id = 0;
    AdsEvent event{};
    Callback callback;
    bool owned = false;
    ComponentHandle owner;
  };
  void record(std::string call);

  std::vector<std::string> calls_;
  std::vector<AdsEvent> queue_;
  std::vector<Subscription> subscriptions_;
  int next_id_ = 1;
};

}  // namespace stage
