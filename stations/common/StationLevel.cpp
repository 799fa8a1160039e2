/*
 * Runs the customer order cycle. character_handling walks a customer in, the end of that tween
 * calls character_run_comp to draw the order and attach a bubble, and judge_order watches the
 * bubble while helper is true, then closes the order and schedules character_handling again. The
 * bubble's child count carries the result: child 0 is the timer, and the children after it are the
 * items still unserved. Coins are collected by their own routine, independent of the order in
 * progress.
 */
#include "stations/common/StationLevel.h"

#include <sstream>

#include "frame/GetName.h"
#include "frame/Mediation.h"
#include "frame/PrefKeys.h"
#include "frame/PulseContract.h"
#include "frame/SceneIndex.h"
#include "frame/SpriteButton.h"

using stage::Object;
using stage::ObjectRef;
using stage::Routine;
using station::Outcome;
namespace tween = stage::tween;

namespace {

std::string decimal(float v) {
  std::ostringstream s;
  s << v;
  return s.str();
}

stage::SpriteRenderer* renderer_of(Object* o) {
  return o ? o->get<stage::SpriteRenderer>() : nullptr;
}

}  // namespace

Object* StationLevel::need(const std::string& name) const {
  Object* o = stage::find(name);
  if (!o)
    stage::log_warning(std::string(values_.station_name) + ": no object named '" + name + "'");
  return o;
}

// Exactly two children, the body and the bubble, count as showing an order. It uses stage::find
// instead of need, so asking while there is no customer gives null without a warning.
Object* StationLevel::open_bubble() const {
  Object* c = stage::find("Character" + std::to_string(character));
  return c && c->child_count() == 2 ? c->child(1) : nullptr;
}

void StationLevel::drag(const ObjectRef& object) {
  Object* o = object.get();
  if (!o) {
    stage::log_warning(std::string(values_.station_name) +
                       ": drag of an object that does not exist");
    return;
  }
  if (drag_kind_.has(o)) return;
  if (!o->get<stage::BoxCollider>()) o->add<stage::BoxCollider>();
  drag_kind_.add(o);
}

void StationLevel::dragdestroy(const ObjectRef& object, bool with_collider) {
  Object* o = object.get();
  if (!o) return;
  drag_kind_.remove(o);
  // This takes whichever box collider is present, including one the object had before drag was
  // called.
  if (with_collider)
    if (auto* c = o->get<stage::BoxCollider>()) stage::destroy(c);
}

Object* StationLevel::customer() const {
  return need("Character" + std::to_string(character));
}

// The sprite is written into the template itself, so it stays there until the next draw overwrites
// it, and the copy made in character_run_comp carries it. An index outside sprites leaves the old
// sprite in place.
void StationLevel::show_in_template(int tmpl, int item,
                                    const std::vector<stage::SpriteRef>& sprites, int index) const {
  Object* templates = need("Order_Container");
  Object* t = templates ? templates->child(tmpl) : nullptr;
  auto* r = renderer_of(t ? t->child(item) : nullptr);
  if (r && index >= 0 && index < static_cast<int>(sprites.size())) r->sprite = sprites[index];
}

void StationLevel::Scalebuttoneffect(const ObjectRef& Givenobject) {
  pulse::switch_on(Givenobject);
}

void StationLevel::Scalebuttoneffectdestroy(const ObjectRef& Givenobject) {
  pulse::switch_off(Givenobject);
}

void StationLevel::level_start() {
  Mediation::request_interstitial_if_present(values_.station_name);
  if (Object* text = need("Points_Text"))
    if (auto* mesh = text->get<stage::TextMesh>())
      mesh->set_text(std::to_string(stage::world().prefs().get(pref_keys::kCoins)));
  character_handling();
}

void StationLevel::character_handling() {
  before_customer();
  // character counts from 1: it completes the name "Character1" to "Character6", while the
  // per-customer tables are read at character - 1.
  character = stage::random().range(1, station::kCustomers + 1);
  posx = stage::random().range(values_.stand_min, values_.stand_max);
  Object* c = customer();
  if (!c) return;
  // The tween reports its end by method name to the level object, so character_run_comp has to
  // stay registered in describe_cycle under this name.
  tween::move_to(c, {.x = posx,
                     .time = values_.walk_in_time,
                     .ease = stage::Ease::Linear,
                     .on_complete = "character_run_comp",
                     .on_complete_target = need(values_.level_object)});
}

void StationLevel::character_run_comp() {
  helper = true;
  // The draw must come before the copy: it sets a, which selects the template below, and it may
  // write sprites that the copy has to include.
  draw_order();
  Object* templates = need("Order_Container");
  Object* c = customer();
  Object* tmpl = templates ? templates->child(a) : nullptr;
  if (!c || !tmpl) {
    helper = false;  // no bubble can be shown: this customer leaves without an order
    return;
  }
  Object* bubble = stage::instantiate(*tmpl);
  container = bubble;
  // Attached first, so that the position set below is relative to the customer. judge_order and
  // open_bubble expect the bubble as child 1, right after the body.
  bubble->set_parent(c);
  decorate_bubble(bubble);
  stage::Vec2 at = values_.bubble_position[character - 1];
  bubble->set_local_position({at.x, at.y, 0});
  // This is a reference to the station's own field, so the time drawn here is stored there as well
  // as used for the timer tween.
  float& t = patience();
  int served = stage::world().prefs().get(values_.counter_key);
  t = served <= values_.patience_switch
          ? stage::random().range(values_.long_min, values_.long_max)
          : stage::random().range(values_.short_min, values_.short_max);
  if (values_.logs_patience) stage::log_debug(decimal(t));
  bubble->set_active(true);
  // The timer's scale is the clock: it grows evenly to 1 in t seconds, and judge_order reads 1 in
  // both x and y as time up.
  if (Object* timer = bubble->child(0))
    tween::scale_to(timer, {.x = 1.0f, .y = 1.0f, .time = t, .ease = stage::Ease::Linear});
}

// Ends the order either when only the timer is left (n == 1) or when the timer is full. A two-item
// order starts at n = 3; serving one item gives n = 2, which keeps waiting until the scale reaches
// 1 and then pays a half win. If the last item is gone just as the scale reaches exactly 1, the
// first branch takes it as served in time.
void StationLevel::judge_order() {
  // close_order clears helper, so an order is judged once even though this check runs every frame.
  if (!helper) return;
  Object* c = customer();
  Object* bubble = c ? c->child(1) : nullptr;
  Object* timer = bubble ? bubble->child(0) : nullptr;
  if (!timer) return;
  int n = bubble->child_count();
  stage::Vec3 s = timer->local_scale();
  if (n == 1 && s.x <= 1 && s.y <= 1) {
    // Served in time: the timer stops where it stands.
    if (values_.served_pauses_timer) {
      for (auto* tt : timer->get_all<stage::TableTween>()) tt->set_enabled(false);
    } else {
      tween::stop_tweens(timer);
    }
    judge(n);
    close_order(c, bubble);
  } else if (s.x >= 1 && s.y >= 1 && n >= 1) {
    helper = false;
    judge(n);
    close_order(c, bubble);
    // Set only after judge, which still needs the real a. As 3 is neither 0 nor 1, a test such as
    // serving::open_item_under then matches nothing.
    if (values_.time_up_sets_a3) a = 3;
  }
}

// Here a is 0 for a one-item order and 1 for two items, and n is the timer plus the unserved
// items. With the default coins, a = 1 and n = 1 pays 20 points, a = 1 and n = 2 pays 10, and a =
// 1 and n = 3 is a loss. Other combinations give neither coin nor reaction.
void StationLevel::judge(int n) {
  if (a == 0 && n == 1) {
    reward(values_.one_item_log, values_.small_coin, Outcome::FullWin);
  } else if (a == 1 && n == 1) {
    reward(values_.two_item_log, values_.big_coin, Outcome::FullWin);
  } else if (a == 1 && n == 2) {
    reward(values_.half_log, values_.small_coin, Outcome::HalfWin);
  } else if ((a == 0 && n == 2) || (a == 1 && n == 3)) {
    start_reaction(Outcome::Loss);
  }
}

void StationLevel::reward(const char* log_line, const station::CoinReward& kind, Outcome outcome) {
  stage::log_debug(log_line);
  Object* tmpl = need("Coin_Prefab");
  Object* holder = need("Coin_Container");
  Object* c = customer();
  // Without a template, holder or customer the reaction still plays, but no coin is made and the
  // counter is not raised.
  if (!tmpl || !holder || !c) {
    start_reaction(outcome);
    return;
  }
  Object* coin = stage::instantiate(*tmpl);
  coins_container = coin;
  coin->set_parent(holder);
  start_reaction(outcome);
  stage::Vec3 at = c->local_position();
  coin->set_local_position({at.x, at.y + values_.coin_dy[character - 1], 0});
  if (auto* r = renderer_of(coin)) {
    r->sprite = stage::load_sprite(kind.sprite);
    r->set_enabled(true);
  }
  std::erase_if(coins_, [](const auto& entry) { return !entry.first.get(); });
  // The address of the reward is stored and read when the coin is collected, so kind must refer to
  // an entry that outlives the coin, as the station's table entries passed by judge do.
  coins_.emplace_back(coin, &kind);
  auto* button = coin->add<SpriteButton>();
  button->targetObject = stage::find(values_.level_object);
  button->ActionDown = "coin";
  button->greyWhenOff = false;  // a coin being collected flies to the counter in its own gold
  auto& prefs = stage::world().prefs();
  // A loss does not come through here, so this counter, which shortens patience and triggers the
  // one-time interstitial, counts only orders that left a coin.
  prefs.add(values_.counter_key, 1);
}

// With the default values the walk out ends 0.5 + 1.0 = 1.5 s from now, just when the next
// customer is called. The next draw may pick the same character, so a longer walk out needs a
// longer next_customer_delay too.
void StationLevel::close_order(Object* c, Object* bubble) {
  stage::destroy(bubble);
  tween::move_to(c, {.x = values_.walk_out_x,
                     .time = values_.walk_out_time,
                     .delay = values_.walk_out_delay,
                     .ease = stage::Ease::Linear});
  helper = false;
  invoke("character_handling", values_.next_customer_delay);
}

void StationLevel::one_time_interstitial() {
  auto& prefs = stage::world().prefs();
  // The counter can stay at interstitial_at for many frames; the stored flag is what limits this
  // to one showing.
  if (prefs.get(values_.interstitial_flag_key) == 0 &&
      prefs.get(values_.counter_key) == values_.interstitial_at) {
    prefs.set(values_.interstitial_flag_key, 1);
    Mediation::show_interstitial_if_present(values_.station_name);
  }
}

// ---- reactions

void StationLevel::start_reaction(Outcome outcome) {
  // Indexed by the value of Outcome, so the names must keep the enum's order: FullWin, HalfWin,
  // Loss.
  const char* names[] = {"character_anim_full_win", "character_anim_half_win",
                         "character_anim_loss"};
  start_routine(react(outcome), names[static_cast<int>(outcome)]);
}

Routine StationLevel::character_anim_full_win() {
  return react(Outcome::FullWin);
}
Routine StationLevel::character_anim_half_win() {
  return react(Outcome::HalfWin);
}
Routine StationLevel::character_anim_loss() {
  return react(Outcome::Loss);
}

void StationLevel::show_face(const station::Face& face) {
  Object* c = customer();
  if (!c) return;
  for (const auto& change : face) {
    Object* o = c;
    // Path {0, 0} goes to the customer's child 0 and then to that child's child 0. A missing step
    // leaves o null for the rest of the path, and the change is skipped.
    for (int i : change.path) o = o ? o->child(i) : nullptr;
    if (auto* r = renderer_of(o)) r->sprite = stage::load_sprite(change.sprite);
  }
}

// The customer is looked up again after the wait. The 1 s wait is shorter than the default
// next_customer_delay of 1.5 s, so character still names the customer who reacted; a delay below 1
// s would put the neutral face on the next one.
Routine StationLevel::react(Outcome outcome) {
  auto faces = [this]() -> const station::CustomerFaces* {
    return character >= 1 && character <= station::kCustomers ? &values_.faces[character - 1]
                                                              : nullptr;
  };
  if (auto* f = faces())
    show_face(outcome == Outcome::FullWin   ? f->full_win
              : outcome == Outcome::HalfWin ? f->half_win
                                            : f->loss);
  co_await stage::wait(1.0f);
  if (auto* f = faces())
    show_face(outcome == Outcome::FullWin   ? f->neutral_after_full
              : outcome == Outcome::HalfWin ? f->neutral_after_half
                                            : f->neutral_after_loss);
}

// ---- coins and home

namespace {

// A coin reward that can still be collected: under the coin holder, its button still on.
bool collectable(Object* coin, Object* holder) {
  // An enabled button marks a coin nobody has taken yet, since coin() switches it off when a
  // collection begins.
  auto* button = coin ? coin->get<SpriteButton>() : nullptr;
  return button && button->enabled() && !coin->destroy_pending() && holder &&
         coin->parent() == holder;
}

}  // namespace

Object* StationLevel::pressed_coin() const {
  Object* holder = stage::find("Coin_Container");
  if (collectable(GetName::clickedObject.get(), holder)) return GetName::clickedObject.get();
  // Something else was pressed since: the sender is the coin whose button is mid-press.
  for (int i = 0; holder && i < holder->child_count(); ++i) {
    Object* c = holder->child(i);
    if (collectable(c, holder) && c->get<SpriteButton>()->button_down()) return c;
  }
  return nullptr;
}

const station::CoinReward* StationLevel::reward_of(const Object* coin) {
  for (const auto& [ref, kind] : coins_)
    if (ref.get() == coin) return kind;
  return nullptr;
}

// Three waits of 0.2 s split the collection: claim the coin and let it fly, read its reward, then
// destroy it and pay. The coin is destroyed 0.4 s after it takes off, which leaves room for the
// default flight of 0.3 s.
Routine StationLevel::coin() {
  // The pressed coin itself, held from the press: copies share one name, and the name is
  // overwritten by any later press.
  ObjectRef pressed = pressed_coin();
  if (Object* sound = need("Button_Sound"))
    if (auto* a = sound->get<stage::AudioSource>()) a->play();
  co_await stage::wait(0.2f);

  Object* coin = pressed.get();
  Object* holder = stage::find("Coin_Container");
  auto* button = coin ? coin->get<SpriteButton>() : nullptr;
  // Only a live coin reward that no other collection has taken.
  if (!coin || coin->destroy_pending() || !holder || coin->parent() != holder || !button ||
      !button->enabled())
    co_return;
  // Switching the button off before the next wait claims the coin: another run of this routine for
  // the same coin fails the enabled test above and pays nothing.
  button->set_enabled(false);
  tween::move_to(coin, {.x = values_.coin_target.x,
                        .y = values_.coin_target.y,
                        .time = values_.coin_fly_time,
                        .ease = stage::Ease::OutExpo});
  co_await stage::wait(0.2f);

  if (const station::CoinReward* kind = reward_of(coin)) {
    point = kind->points;
    co = kind->bar;
  }
  co_await stage::wait(0.2f);

  if (Object* still = pressed.get()) stage::destroy(still);
  if (Object* bar = need("Bar")) {
    stage::Vec3 s = bar->local_scale();
    // The limit is checked before growing, so the bar can end slightly past 1: from exactly 1, a
    // default small coin takes it to 1.002.
    if (s.x <= 1) tween::scale_to(bar, {.x = s.x + co, .time = 1.0f, .ease = stage::Ease::OutExpo});
  }
  auto* counter =
      stage::find("Points_Text") ? stage::find("Points_Text")->get<stage::TextMesh>() : nullptr;
  p = counter ? counter->get_text() : std::string();
  stage::log_debug(p);
  auto& prefs = stage::world().prefs();
  // The new total comes from the stored coins, not from the text in p, which is only logged; the
  // counter is then rewritten from that total.
  point1 = prefs.add(pref_keys::kCoins, point);  // stops at the largest int, never wraps
  stage::log_debug(std::to_string(values_.coin_logs_total ? point1 : point));
  if (counter) counter->set_text(std::to_string(point1));
}

Routine StationLevel::home_btn() {
  if (leaving_) co_return;  // one press leaves; more presses change nothing
  leaving_ = true;
  // Requested before the wait, so that home_wait passes between this request and the show below.
  Mediation::request_interstitial_if_present(values_.station_name);
  co_await stage::wait(values_.home_wait);
  auto& prefs = stage::world().prefs();
  int adss = prefs.get(pref_keys::kAdss);
  // The stored value alternates with each trip home: 1 becomes 0 and 0 becomes 1. Any other value
  // is left as it is.
  if (adss == 1)
    prefs.set(pref_keys::kAdss, 0);
  else if (adss == 0)
    prefs.set(pref_keys::kAdss, 1);
  Mediation::show_interstitial_if_present(values_.station_name);
  stage::world().scenes().load(scene_index::kMainMenu);
}
