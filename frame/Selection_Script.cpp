/*
 * Runs the station selection: start_sequence animates the scene and removes the locks of stations
 * already open, then the button routines handle the choices. The four stations with a price share
 * buy_or_enter, driven by their table records, while burger has a shorter path of its own. Both
 * ask Loading_Script first whether the station can be entered. Unlock flags and coins live in the
 * preferences, and the chosen number is handed to GameManager before the next scene loads.
 */
#include "frame/Selection_Script.h"

#include <string>

#include "frame/GameManager.h"
#include "frame/Loading_Script.h"
#include "frame/PrefKeys.h"
#include "frame/SpriteButton.h"

namespace {

using Station = Selection_Script::Station;

const Station kPizza{
    "pizza", "Pizza_Button", pref_keys::kPizzaUnlocked, 2000, "Pizza_Price", "4", true, 1};
const Station kIceLand{
    "ice-land", "Ice_Land_Button", pref_keys::kIceUnlocked, 1500, "Ice_Land_Price", "2", false, 3};
const Station kBeach{
    "beach", "Beach_Button", pref_keys::kBeachUnlocked, 1000, "Beach_Price", "3", false, 4};
const Station kDesert{
    "desert", "Desert_Button", pref_keys::kDesertUnlocked, 500, "Desert_Price", "5", false, 5};
// Burger is never bought, so it has no record in the table; its number fills the gap between
// pizza's 1 and ice-land's 3.
constexpr int kBurgerSelection = 2;

// A station whose scenes are not built yet cannot be entered; this pop-up says so.
constexpr const char* kSoonPopUp = "Soon_Pop_Up";
constexpr const char* kPopUp = "Pop_Up";

struct Decoration {
  const char* name;
  stage::Vec3 local;
  float delay;
};
const Decoration kDecorations[] = {
    {"Burger", {-3.3f, -0.99f, 0.0f}, 0.0f}, {"Coffee", {-0.46f, 0.96f, 0.0f}, 0.2f},
    {"Juice", {0.82f, 2.51f, 0.0f}, 0.4f},   {"PopCorn", {3.5f, 0.89f, 0.0f}, 0.6f},
    {"Pizza", {-3.06f, 2.22f, 0.0f}, 0.8f},
};

// Where each button lands; the array order is also the order of arrival.
struct FlyIn {
  const char* button;
  float x, y;
};
const FlyIn kFlyIns[] = {
    {"Pizza_Button", -3.13f, 1.42f},   {"Desert_Button", 0.73f, 1.82f},
    {"Beach_Button", 3.48f, 0.11f},    {"Ice_Land_Button", -0.46f, 0.22f},
    {"Burger_Button", -3.33f, -1.98f},
};

stage::Prefs& prefs() {
  return stage::world().prefs();
}

void deactivate(stage::Object* o) {
  if (o) o->set_active(false);
}

// Gives nullptr when the button or its child is missing, which deactivate accepts.
stage::Object* lock_of(const Station& s) {
  stage::Object* button = stage::find(s.button);
  return button && button->child_count() > 0 ? button->child(0) : nullptr;
}

void show_text(const std::string& text) {
  stage::Object* o = stage::find("Coins_text");
  if (auto* t = o ? o->get<stage::TextMesh>() : nullptr) t->set_text(text);
}

void set_white(stage::Object* o) {
  if (!o) return;
  if (auto* r = o->get<stage::SpriteRenderer>()) r->color = stage::Color{1, 1, 1, 1};
}

// The selection is recorded before the load, so that it is in place when the next scene runs. That
// scene is found by position: it must directly follow this one in the build order.
void enter(int selection) {
  GameManager::Instance().selection = selection;
  stage::SceneManager& scenes = stage::world().scenes();
  scenes.load(scenes.current_index() + 1);
}

}  // namespace

void Selection_Script::describe(stage::ClassInfo<Selection_Script>& c) {
  c.method("pizza_btn", &Selection_Script::pizza_btn);
  c.method("ice_land_btn", &Selection_Script::ice_land_btn);
  c.method("beach_btn", &Selection_Script::beach_btn);
  c.method("desert_btn", &Selection_Script::desert_btn);
  c.method("burger_btn", &Selection_Script::burger_btn);
}
STAGE_REGISTER(Selection_Script)

void Selection_Script::start() {
  start_routine(start_sequence(), "start_sequence");
}

stage::Routine Selection_Script::start_sequence() {
  // The delays run from 0 to 0.8 s in steps of 0.2 s, so the decorations jump one after another
  // instead of together.
  for (const Decoration& d : kDecorations)
    stage::tween::local_jump(stage::find(d.name), d.local, 0.2f, 2, 1.0f)
        .ease(stage::Ease::Linear)
        .loops(-1, stage::Loop::Restart)
        .delay(d.delay);

  // Appended rather than "$" + to_string(...): GCC 12 at -O3 warns falsely (-Wrestrict) on
  // a literal added to a temporary string.
  std::string balance = "$";
  balance += std::to_string(prefs().get(pref_keys::kCoins));
  show_text(balance);

  for (const Station* s : {&kDesert, &kPizza, &kIceLand, &kBeach})
    stage::tween::scale_to(
        stage::find(s->price_tag),
        {.x = 0.7f, .y = 0.7f, .z = 0.0f, .time = 0.5f, .ease = stage::Ease::OutBounce});

  // A station that cannot be entered yet keeps its lock, whatever its key says.
  for (const Station* s : {&kPizza, &kBeach, &kIceLand, &kDesert}) {
    if (prefs().get(s->unlock_key) != 1 || !Loading_Script::station_available(s->selection))
      continue;
    deactivate(lock_of(*s));
    deactivate(stage::find(s->price_tag));
  }

  // With 0.5 s here and 0.3 s between buttons, the five set off at 0.5, 0.8, 1.1, 1.4 and 1.7 s.
  // Each flight takes 1 s, so neighbouring flights overlap and the last button lands at about 2.7
  // s.
  co_await stage::wait(0.5f);
  bool first = true;
  for (const FlyIn& f : kFlyIns) {
    if (!first) co_await stage::wait(0.3f);
    first = false;
    stage::tween::move_to(stage::find(f.button),
                          {.x = f.x, .y = f.y, .time = 1.0f, .ease = stage::Ease::OutBounce});
  }
}

stage::Routine Selection_Script::pizza_btn() {
  return buy_or_enter(kPizza);
}
stage::Routine Selection_Script::ice_land_btn() {
  return buy_or_enter(kIceLand);
}
stage::Routine Selection_Script::beach_btn() {
  return buy_or_enter(kBeach);
}
stage::Routine Selection_Script::desert_btn() {
  return buy_or_enter(kDesert);
}

stage::Routine Selection_Script::burger_btn() {
  if (!Loading_Script::station_available(kBurgerSelection)) {
    stage::log_warning("Selection_Script: the burger station's scenes are not built yet");
    co_await show_pop_up(kSoonPopUp);
    co_return;
  }
  co_await stage::wait(0.3f);
  enter(kBurgerSelection);
}

// The station is a reference into the constant table, so it outlives the routine.
stage::Routine Selection_Script::buy_or_enter(const Station& station) {
  // No coins are spent on a station whose scenes do not exist yet.
  if (!Loading_Script::station_available(station.selection)) {
    stage::log_warning(std::string("Selection_Script: the ") + station.name +
                       " station's scenes are not built yet");
    co_await show_pop_up(kSoonPopUp);
    co_return;
  }
  // An absent key reads 0, so a station never bought counts as locked. Pizza costs 2000: with 1999
  // coins the pop-up appears, with exactly 2000 the purchase goes through and leaves 0. A station
  // already unlocked skips both branches.
  int unlocked = prefs().get(station.unlock_key);
  int coins = prefs().get(pref_keys::kCoins);
  if (unlocked == 0 && coins < station.price)
    co_await show_pop_up(kPopUp);
  else if (unlocked == 0)
    buy(station, coins);

  co_await stage::wait(1.0f);
  // Reads the key again, because the earlier value predates the purchase: a station bought just
  // now is entered by the same press. After a refused purchase the key is still 0 and the player
  // stays here.
  if (prefs().get(station.unlock_key) == 1) enter(station.selection);
}

// Expects the caller to have checked that the coins cover the price, as nothing here stops the
// balance from going below zero. Buying beach (1000) with 1200 coins stores and shows 200.
void Selection_Script::buy(const Station& station, int coins) {
  prefs().set(station.unlock_key, 1);
  stage::Object* button = stage::find(station.button);
  // Switched off so that the button takes no new press during the second before the station is
  // entered.
  if (auto* b = button ? button->get<SpriteButton>() : nullptr) b->set_enabled(false);
  deactivate(stage::find(station.price_tag));
  deactivate(lock_of(station));
  points = coins - station.price;
  show_text(std::to_string(points));
  prefs().set(pref_keys::kCoins, points);
  stage::Object* picture = stage::find(station.picture);
  set_white(picture);
  // Only records with picture_has_child set reach into the picture, so the other stations' child
  // objects keep their colour.
  if (station.picture_has_child && picture && picture->child_count() > 0)
    set_white(picture->child(0));
}

// The renderer and the collider go together: while shown, the pop-up blocks the buttons.
stage::Routine Selection_Script::show_pop_up(const char* name) {
  // Looks the object up on both calls, so a pop-up that disappears during the wait is simply
  // skipped.
  auto set_shown = [name](bool shown) {
    stage::Object* o = stage::find(name);
    if (!o) return;
    if (auto* r = o->get<stage::SpriteRenderer>()) r->set_enabled(shown);
    if (auto* c = o->get<stage::BoxCollider>()) c->set_enabled(shown);
  };
  set_shown(true);
  co_await stage::wait(1.5f);
  set_shown(false);
}
