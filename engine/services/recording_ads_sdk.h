#pragma once
// An ads SDK for tests: records every call (see AdsSdk::calls), shows nothing, and answers the
// privacy questions with values the test sets. Events come only when the test emits them,
// and like any SDK's they reach subscribers at the next delivery, not inside emit.
#include "engine/services/ads_sdk.h"

namespace stage {

class RecordingAdsSdk : public AdsSdk {
 public:
  RegulationAnswer regulation = RegulationAnswer::Unknown;
  ConsentStatus status = ConsentStatus::Unknown;
  bool interstitial_ready = false;

  void emit(AdsEvent event) { raise(event); }

 protected:
  void do_initialize(const std::string&) override {}
  void do_load_mediation_plugins(AdFormat, const std::vector<std::string>&) override {}
  void do_create_banner(const std::string&, BannerPosition) override {}
  void do_show_banner(const std::string&, bool) override {}
  void do_destroy_banner(const std::string&) override {}
  void do_request_interstitial(const std::string&, const std::string&,
                               const std::string&) override {}
  void do_show_interstitial(const std::string&) override {}
  bool do_is_interstitial_ready(const std::string&) override { return interstitial_ready; }
  void do_request_rewarded_video(const std::string&, const RewardedVideoRequest&) override {}
  void do_show_rewarded_video(const std::string&, const std::optional<std::string>&) override {}
  RegulationAnswer do_privacy_regulation_applies() override { return regulation; }
  ConsentStatus do_consent_status() override { return status; }
  void do_load_consent_dialog() override {}
  void do_show_consent_dialog() override {}
  void do_grant_consent() override { status = ConsentStatus::Consented; }
  void do_revoke_consent() override { status = ConsentStatus::Denied; }
  void do_force_regulation_applies() override { regulation = RegulationAnswer::Yes; }
};

}  // namespace stage
