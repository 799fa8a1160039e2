/*
 * Turns calls on the ads interface into lines of text, passes them on to the virtual hooks that do
 * the work, and holds the events coming back until they are delivered. The helpers at the top fix
 * the format of the record, which calls_of searches by operation name. In the other direction an
 * implementation calls raise, which only queues, and deliver_events later runs the callbacks
 * registered through subscribe. The record, the queue and the subscriptions have no locking, so
 * calls from different threads must not overlap.
 */
#include "engine/services/ads_sdk.h"

#include <algorithm>
#include <iomanip>
#include <sstream>

#include "engine/core/component.h"
#include "engine/core/log.h"

namespace stage {

namespace {

std::string quoted(const std::string& s) {
  return "\"" + s + "\"";
}

// A missing value prints as none without quotes, which tells it from the string "none", printed
// with them.
std::string optional_text(const std::optional<std::string>& s) {
  return s ? quoted(*s) : "none";
}

// Up to twelve significant digits without trailing zeros: 48.8566 stays 48.8566 and 0 stays 0,
// where std::to_string would give 48.856600 and 0.000000.
std::string number(double v) {
  std::ostringstream out;
  out << std::setprecision(12) << v;
  return out.str();
}

std::string list(const std::vector<std::string>& items) {
  std::string out = "[";
  for (size_t i = 0; i < items.size(); ++i) out += (i ? ", " : "") + quoted(items[i]);
  return out + "]";
}

const char* format_name(AdFormat f) {
  switch (f) {
    case AdFormat::Banner:
      return "banner";
    case AdFormat::Interstitial:
      return "interstitial";
    case AdFormat::RewardedVideo:
      return "rewarded_video";
  }
  return "?";
}

std::string settings_text(const std::vector<MediationSetting>& settings) {
  if (settings.empty()) return "none";
  std::string out = "[";
  for (size_t i = 0; i < settings.size(); ++i)
    out += (i ? ", " : "") + settings[i].network + "." + settings[i].key + "=" +
           quoted(settings[i].value);
  return out + "]";
}

// Keeps memory bounded on very long runs, as the log does.
constexpr size_t kMaxCalls = 10000;

}  // namespace

const char* ads_event_name(AdsEvent e) {
  switch (e) {
    case AdsEvent::ConsentDialogLoaded:
      return "consent dialog loaded";
    case AdsEvent::RewardedVideoLoaded:
      return "rewarded video loaded";
    case AdsEvent::RewardGranted:
      return "reward granted";
  }
  return "?";
}

AdsSdk::~AdsSdk() = default;

void AdsSdk::record(std::string call) {
  // At 10000 entries the oldest 5000 go in one erase, leaving 5001 after the push. Dropping half
  // at a time keeps the shifting of the rest rare, but an index into calls_ does not survive it.
  if (calls_.size() >= kMaxCalls) calls_.erase(calls_.begin(), calls_.begin() + kMaxCalls / 2);
  calls_.push_back(std::move(call));
}

std::vector<std::string> AdsSdk::calls_of(const std::string& operation) const {
  std::vector<std::string> out;
  // The opening bracket is part of the match, so "consent" does not pick up consent_status
  // entries; the whole operation name is needed.
  for (const auto& c : calls_)
    if (c.compare(0, operation.size() + 1, operation + "(") == 0) out.push_back(c);
  return out;
}

void AdsSdk::initialize(const std::string& ad_unit) {
  // Recording comes before the hook, here and in the calls below, so entries stay in call order
  // even when a hook makes further calls.
  record("initialize(" + quoted(ad_unit) + ")");
  do_initialize(ad_unit);
}

void AdsSdk::load_mediation_plugins(AdFormat format, const std::vector<std::string>& ad_units) {
  record(std::string("load_mediation_plugins(") + format_name(format) + ", " + list(ad_units) +
         ")");
  do_load_mediation_plugins(format, ad_units);
}

void AdsSdk::create_banner(const std::string& ad_unit, BannerPosition position) {
  record("create_banner(" + quoted(ad_unit) + ", " + std::to_string(static_cast<int>(position)) +
         ")");
  do_create_banner(ad_unit, position);
}

void AdsSdk::show_banner(const std::string& ad_unit, bool shown) {
  record("show_banner(" + quoted(ad_unit) + ", " + (shown ? "true" : "false") + ")");
  do_show_banner(ad_unit, shown);
}

void AdsSdk::destroy_banner(const std::string& ad_unit) {
  record("destroy_banner(" + quoted(ad_unit) + ")");
  do_destroy_banner(ad_unit);
}

void AdsSdk::request_interstitial(const std::string& ad_unit, const std::string& keywords,
                                  const std::string& user_data_keywords) {
  record("request_interstitial(" + quoted(ad_unit) + ", " + quoted(keywords) + ", " +
         quoted(user_data_keywords) + ")");
  do_request_interstitial(ad_unit, keywords, user_data_keywords);
}

void AdsSdk::show_interstitial(const std::string& ad_unit) {
  record("show_interstitial(" + quoted(ad_unit) + ")");
  do_show_interstitial(ad_unit);
}

bool AdsSdk::is_interstitial_ready(const std::string& ad_unit) {
  record("is_interstitial_ready(" + quoted(ad_unit) + ")");
  return do_is_interstitial_ready(ad_unit);
}

void AdsSdk::request_rewarded_video(const std::string& ad_unit,
                                    const RewardedVideoRequest& request) {
  // A default request for unit "u" is recorded as request_rewarded_video("u", none, "", none, 0,
  // 0, "").
  record("request_rewarded_video(" + quoted(ad_unit) + ", " +
         settings_text(request.mediation_settings) + ", " + quoted(request.keywords) + ", " +
         optional_text(request.user_data_keywords) + ", " + number(request.latitude) + ", " +
         number(request.longitude) + ", " + quoted(request.customer_id) + ")");
  do_request_rewarded_video(ad_unit, request);
}

void AdsSdk::show_rewarded_video(const std::string& ad_unit,
                                 const std::optional<std::string>& custom_data) {
  record("show_rewarded_video(" + quoted(ad_unit) + ", " + optional_text(custom_data) + ")");
  do_show_rewarded_video(ad_unit, custom_data);
}

RegulationAnswer AdsSdk::privacy_regulation_applies() {
  record("privacy_regulation_applies()");
  return do_privacy_regulation_applies();
}

ConsentStatus AdsSdk::consent_status() {
  record("consent_status()");
  return do_consent_status();
}

void AdsSdk::load_consent_dialog() {
  record("load_consent_dialog()");
  do_load_consent_dialog();
}

void AdsSdk::show_consent_dialog() {
  record("show_consent_dialog()");
  do_show_consent_dialog();
}

void AdsSdk::grant_consent() {
  record("grant_consent()");
  do_grant_consent();
}

void AdsSdk::revoke_consent() {
  record("revoke_consent()");
  do_revoke_consent();
}

void AdsSdk::force_regulation_applies() {
  record("force_regulation_applies()");
  do_force_regulation_applies();
}

// ---- events

int AdsSdk::subscribe(AdsEvent event, Callback callback, Component* owner) {
  Subscription s;
  // Ids count up from 1 and are not handed out again, so an old id cannot end a later
  // subscription.
  s.id = next_id_++;
  s.event = event;
  s.callback = std::move(callback);
  // A null owner alone could not tell a subscription that never had one from one whose owner is
  // gone; deliver_events drops only the latter.
  s.owned = owner != nullptr;
  s.owner = ComponentHandle(owner);
  subscriptions_.push_back(std::move(s));
  return subscriptions_.back().id;
}

void AdsSdk::unsubscribe(int id) {
  subscriptions_.erase(std::remove_if(subscriptions_.begin(), subscriptions_.end(),
                                      [id](const Subscription& s) { return s.id == id; }),
                       subscriptions_.end());
}

void AdsSdk::raise(AdsEvent event) {
  queue_.push_back(event);
}

void AdsSdk::advance(float, Input&) {}

void AdsSdk::deliver_events() {
  auto events = std::move(queue_);
  // A moved-from vector has no guaranteed content, so it is emptied explicitly. Callbacks then
  // raise into this fresh queue, and one that raises its own event again cannot keep the loop
  // below running.
  queue_.clear();
  for (AdsEvent e : events) {
    // A callback may subscribe or unsubscribe: walk the ids as they stood before it.
    std::vector<int> ids;
    // Collected anew for each event: a subscription added by a callback misses the current event
    // but can receive a later one of the same batch.
    for (const auto& s : subscriptions_)
      if (s.event == e) ids.push_back(s.id);
    for (int id : ids) {
      // Looked up again by id, because an earlier callback may have removed it or made the vector
      // reallocate, which would invalidate a stored iterator.
      auto it = std::find_if(subscriptions_.begin(), subscriptions_.end(),
                             [id](const Subscription& s) { return s.id == id; });
      if (it == subscriptions_.end()) continue;
      if (it->owned && !it->owner.get()) {
        // Subscriptions of vanished owners are cleared lazily, when their event next comes up.
        subscriptions_.erase(it);
        continue;
      }
      Callback callback = it->callback;  // the callback may unsubscribe itself
      try {
        callback();
      } catch (const std::exception& ex) {
        log_error(std::string("ads event '") + ads_event_name(e) + "': " + ex.what());
      }
    }
  }
}

}  // namespace stage
