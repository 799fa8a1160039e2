/*
 * Plays an advert network in memory. The do_ methods record requests as countdowns, advance runs
 * those countdowns by real time, and a show call turns a loaded request into a card on screen_.
 * One card can be open at a time, and an advert is used up once its card opens. Results reach the
 * game through screen_ and through raised events, which wait until they are delivered.
 */
#include "engine/services/local_ads_sdk.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/data/quoted_text.h"
#include "engine/data/setting_rules.h"
#include "engine/input/input.h"

namespace stage {

namespace {

void note(const std::string& text) {
  log_debug("ads stand-in: " + text);
}

// Counts a load down; true in the step in which it becomes ready.
bool tick(double& seconds_left, float real_delta) {
  // A load already at zero is left alone, so its event is not raised again in later steps.
  if (seconds_left <= 0) return false;
  seconds_left -= real_delta;
  return seconds_left <= 1e-9;
}

}  // namespace

void LocalAdsSdk::do_initialize(const std::string& ad_unit) {
  initialized_ = true;
  note("initialised with " + ad_unit);
}

void LocalAdsSdk::advance(float real_delta, Input& input) {
  // With no fill, a requested advert stays requested and never loads.
  if (shows_adverts_) {
    // refresh_banners reads banners_ and rewrites only screen_.banners, so calling it inside this
    // loop leaves the iteration valid.
    for (auto& b : banners_)
      if (tick(b.load.seconds_left, real_delta)) refresh_banners();
    // An interstitial raises no event when it loads; the game has to ask do_is_interstitial_ready.
    for (auto& [id, load] : interstitials_) tick(load.seconds_left, real_delta);
    for (auto& [id, load] : rewarded_)
      if (tick(load.seconds_left, real_delta)) raise(AdsEvent::RewardedVideoLoaded);
  }
  // Kept outside the shows_adverts_ test, because the consent dialog loads even when no advert
  // does.
  if (consent_dialog_ && tick(consent_dialog_->seconds_left, real_delta))
    raise(AdsEvent::ConsentDialogLoaded);

  if (!screen_.card) return;
  // The card lies over the whole game: the tap that closes it is not the game's.
  if (input.pointer_went_down) {
    // Clearing the flag hides the press from whatever reads the input later in this frame.
    input.pointer_went_down = false;
    close_card();
    return;
  }
  // A card that opens with negative seconds_left has no timer and waits for a tap. One that opens
  // with 5 seconds closes after about 300 steps of 1/60 second.
  if (screen_.card->seconds_left >= 0) {
    screen_.card->seconds_left -= real_delta;
    if (screen_.card->seconds_left <= 1e-9) close_card();
  }
}

// Callers drop their loaded advert only when this returns true, so a refusal must leave the open
// card as it is.
bool LocalAdsSdk::open_card(AdsScreen::Card card) {
  if (screen_.card) {
    note("a card is already showing; " + card.title + " not shown");
    return false;
  }
  screen_.card = std::move(card);
  return true;
}

void LocalAdsSdk::close_card() {
  if (!screen_.card) return;
  // The kind is read before reset destroys the card. The reward comes however the card closes, so
  // an early tap earns it just as the timer does.
  bool rewarded = screen_.card->kind == AdsScreen::CardKind::RewardedVideo;
  screen_.card.reset();
  if (rewarded) raise(AdsEvent::RewardGranted);
}

// ---- banners

void LocalAdsSdk::refresh_banners() {
  // Rebuilt whole from banners_, in order of creation. Any change to a banner's position, shown
  // flag, load or existence must be followed by a call here, or the screen keeps the old list.
  screen_.banners.clear();
  for (const auto& b : banners_)
    if (b.shown && b.load.ready()) screen_.banners.push_back({b.ad_unit, b.position, "Advert"});
}

void LocalAdsSdk::do_create_banner(const std::string& ad_unit, BannerPosition position) {
  // The ad unit is the key, so there is at most one banner for each.
  auto it = std::find_if(banners_.begin(), banners_.end(),
                         [&](const Banner& b) { return b.ad_unit == ad_unit; });
  // Creating it again moves it but keeps it loaded and shown, as the game re-requests it
  // right after every show.
  if (it != banners_.end())
    it->position = position;
  else
    banners_.push_back({ad_unit, position, Load{}, false});
  if (!shows_adverts_) note("no banner to fill for " + ad_unit);
  refresh_banners();
}

// Hiding keeps the banner and its load, so showing it again takes effect at once if it had loaded.
void LocalAdsSdk::do_show_banner(const std::string& ad_unit, bool shown) {
  auto it = std::find_if(banners_.begin(), banners_.end(),
                         [&](const Banner& b) { return b.ad_unit == ad_unit; });
  if (it == banners_.end()) {
    note("no banner created for " + ad_unit);
    return;
  }
  // Shown before it has loaded, it appears once loaded.
  it->shown = shown;
  refresh_banners();
}

void LocalAdsSdk::do_destroy_banner(const std::string& ad_unit) {
  auto it = std::find_if(banners_.begin(), banners_.end(),
                         [&](const Banner& b) { return b.ad_unit == ad_unit; });
  if (it == banners_.end()) {
    note("no banner created for " + ad_unit);
    return;
  }
  // The load goes with the banner: creating the same unit again starts a new countdown, hidden
  // until shown.
  banners_.erase(it);
  refresh_banners();
}

// ---- interstitials and rewarded videos

void LocalAdsSdk::do_request_interstitial(const std::string& ad_unit, const std::string&,
                                          const std::string&) {
  interstitials_.try_emplace(ad_unit);  // one already loading or loaded stays as it is
  if (!shows_adverts_) note("no interstitial to fill for " + ad_unit);
}

bool LocalAdsSdk::do_is_interstitial_ready(const std::string& ad_unit) {
  auto it = interstitials_.find(ad_unit);
  // A unit never requested, or already shown, has no entry and counts as not ready.
  return it != interstitials_.end() && it->second.ready();
}

void LocalAdsSdk::do_show_interstitial(const std::string& ad_unit) {
  auto it = interstitials_.find(ad_unit);
  if (it == interstitials_.end() || !it->second.ready()) {
    note("no interstitial loaded for " + ad_unit);
    return;
  }
  AdsScreen::Card card;
  card.kind = AdsScreen::CardKind::Interstitial;
  card.ad_unit = ad_unit;
  card.title = "Advert";
  card.text = "Tap to go back to the game";
  card.button = "Close";
  card.seconds_left = kInterstitialSeconds;
  // The entry goes only if the card opened. A refused advert stays loaded for a later show; after
  // a successful one the game must request again.
  if (open_card(std::move(card))) interstitials_.erase(it);
}

void LocalAdsSdk::do_request_rewarded_video(const std::string& ad_unit,
                                            const RewardedVideoRequest&) {
  // A repeated request neither restarts the countdown nor brings a second loaded event.
  rewarded_.try_emplace(ad_unit);
  if (!shows_adverts_) note("no rewarded video to fill for " + ad_unit);
}

void LocalAdsSdk::do_show_rewarded_video(const std::string& ad_unit,
                                         const std::optional<std::string>&) {
  auto it = rewarded_.find(ad_unit);
  if (it == rewarded_.end() || !it->second.ready()) {
    note("no rewarded video loaded for " + ad_unit);
    return;
  }
  AdsScreen::Card card;
  card.kind = AdsScreen::CardKind::RewardedVideo;
  card.ad_unit = ad_unit;
  card.title = "Video advert";
  card.text = "Your reward comes when this closes";
  card.button = "Close";
  card.seconds_left = kRewardedSeconds;
  // Nothing is granted here: close_card raises RewardGranted, so the reward cannot come before the
  // card has closed.
  if (open_card(std::move(card))) rewarded_.erase(it);
}

// ---- consent

void LocalAdsSdk::do_load_consent_dialog() {
  // regulation_ starts at No, so do_force_regulation_applies must come before this call for a
  // dialog to load.
  if (regulation_ != RegulationAnswer::Yes) {
    note("the privacy regulation does not apply; no consent dialog");
    return;
  }
  if (!consent_dialog_) consent_dialog_ = Load{};
}

void LocalAdsSdk::do_show_consent_dialog() {
  if (!consent_dialog_ || !consent_dialog_->ready()) {
    note("no consent dialog loaded");
    return;
  }
  AdsScreen::Card card;
  card.kind = AdsScreen::CardKind::Consent;
  card.title = "Adverts";
  card.text = "This game shows adverts. It keeps no personal data and sends none.";
  card.button = "OK";
  // Closing this card leaves status_ unchanged; do_grant_consent and do_revoke_consent are what
  // set it.
  if (open_card(std::move(card))) consent_dialog_.reset();
}

namespace {

// The check returns no text for an accepted value and the complaint otherwise. It must accept the
// same values as read_stand_in_adverts below, which tests them again.
const SettingRulesAdded kRules({{"stand_in_adverts", false, [](const nlohmann::json& v) {
                                   return v == "shown" || v == "hidden"
                                              ? std::string()
                                              : "must be \"shown\" or \"hidden\", not " +
                                                    shortened_json(v);
                                 }}});

}  // namespace

bool read_stand_in_adverts(const nlohmann::json& settings, bool& shown, std::string& error) {
  // Set first, so a missing setting and a bad one both leave adverts hidden; only the bad one is
  // an error.
  shown = false;
  if (!settings.is_object() || !settings.contains("stand_in_adverts")) return true;
  const nlohmann::json& v = settings["stand_in_adverts"];
  if (v.is_string() && (v == "shown" || v == "hidden")) {
    shown = v == "shown";
    return true;
  }
  error = "setting 'stand_in_adverts' must be \"shown\" or \"hidden\", not " + shortened_json(v);
  return false;
}

}  // namespace stage
