#pragma once
// The ads SDK the game runs with: a local stand-in that needs no network and sends nothing
// anywhere.
//
// By default it answers as a network with no advert to fill: every call is taken and logged,
// but nothing ever loads, so no banner or card covers the game. With adverts shown (a setting
// or the program's option, for checking the advert paths) a requested advert is "loaded" after
// a short real-time delay; an interstitial or a rewarded video shows as a card over the game
// (which goes on underneath) until a tap or its time closes it; a closed rewarded video grants
// its reward; banners show at a phone banner's size. A show without a loaded advert only
// writes a log line. The consent dialog is the SDK's own and works in both modes.
#include <map>
#include <nlohmann/json.hpp>

#include "engine/services/ads_screen.h"
#include "engine/services/ads_sdk.h"

namespace stage {

class LocalAdsSdk : public AdsSdk {
 public:
  static constexpr double kLoadSeconds = 0.5;
  static constexpr double kInterstitialSeconds = 5;
  static constexpr double kRewardedSeconds = 5;

  const AdsScreen& screen() const { return screen_; }
  bool initialized() const { return initialized_; }

  // Whether requested adverts load and show. Switched on, requests made while it was off
  // start loading then.
  void set_shows_adverts(bool on) { shows_adverts_ = on; }
  bool shows_adverts() const { return shows_adverts_; }

  // Closes the card as a tap on it would (timers and taps come through advance).
  void close_card();
  void advance(float real_delta, Input& input) override;

 protected:
  void do_initialize(const std::string& ad_unit) override;
  void do_load_mediation_plugins(AdFormat, const std::vector<std::string>&) override {}
  void do_create_banner(const std::string& ad_unit, BannerPosition position) override;
  void do_show_banner(const std::string& ad_unit, bool shown) override;
  void do_destroy_banner(const std::string& ad_unit) override;
  void do_request_interstitial(const std::string& ad_unit, const std::string& keywords,
                               const std::string& user_data_keywords) override;
  void do_show_interstitial(const std::string& ad_unit) override;
  bool do_is_interstitial_ready(const std::string& ad_unit) override;
  void do_request_rewarded_video(const std::string& ad_unit,
                                 const RewardedVideoRequest& request) override;
  void do_show_rewarded_video(const std::string& ad_unit,
                              const std::optional<std::string>& custom_data) override;
  RegulationAnswer do_privacy_regulation_applies() override { return regulation_; }
  ConsentStatus do_consent_status() override { return status_; }
  void do_load_consent_dialog() override;
  void do_show_consent_dialog() override;
  void do_grant_consent() override { status_ = ConsentStatus::Consented; }
  void do_revoke_consent() override { status_ = ConsentStatus::Denied; }
  void do_force_regulation_applies() override { regulation_ = RegulationAnswer::Yes; }

 private:
  // An advert that is loading (seconds_left > 0) or ready.
  struct Load {
    double seconds_left = kLoadSeconds;
    bool ready() const { return seconds_left <= 0; }
  };
  struct Banner {
    std::string ad_unit;
    BannerPosition position = BannerPosition::TopCenter;
    Load load;
    bool shown = false;
  };

  bool open_card(AdsScreen::Card card);
  void refresh_banners();

  bool initialized_ = false;
  bool shows_adverts_ = false;
  std::vector<Banner> banners_;
  std::map<std::string, Load> interstitials_;
  std::map<std::string, Load> rewarded_;
  std::optional<Load> consent_dialog_;
  // Nothing personal is processed here, so the regulation does not apply until forced.
  RegulationAnswer regulation_ = RegulationAnswer::No;
  ConsentStatus status_ = ConsentStatus::Unknown;
  AdsScreen screen_;
};

// The settings' "stand_in_adverts": "shown" or "hidden" (the default when it is missing).
// Sets `shown`; a value of another kind leaves it false and gives an error naming the setting.
bool read_stand_in_adverts(const nlohmann::json& settings, bool& shown, std::string& error);

}  // namespace stage
