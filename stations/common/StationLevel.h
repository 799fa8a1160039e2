#pragma once
// The customer order cycle that every station runs with its own numbers: a customer walks in,
// an order bubble with a patience timer appears, the per-frame check judges it, the customer
// reacts, a coin is left unless the order was lost, and the next customer comes 1.5 s later.
// A station's level class derives from this, supplies its StationValues and its order draw,
// and runs its own per-frame blocks around judge_order() and one_time_interstitial().
#include <string>
#include <utility>
#include <vector>

#include "engine/stage.h"
#include "stations/common/DragKind.h"
#include "stations/common/StationValues.h"

class StationLevel : public stage::Behaviour {
 public:
  // Shared state of the cycle; the drag components read `character` and `a`.
  int character = 0;
  float posx = 0;
  stage::ObjectRef container;
  int a = 0;
  int point = 0;
  int point1 = 0;
  bool helper = false;
  float co = 0;
  std::string p;
  stage::ObjectRef coins_container;
  stage::ObjectRef container1;  // the copy made last by the station's supplies

  // Gives the object the station's drag component (and a box collider); an object that has
  // one keeps it, so a second call adds nothing.
  void drag(const stage::ObjectRef& object);
  // Takes the drag component away; with_collider takes the box collider too, so that nothing
  // of the object answers the pointer any more.
  void dragdestroy(const stage::ObjectRef& object, bool with_collider = false);
  bool has_drag(const stage::Object* o) const { return o && drag_kind_.has(o); }

  // The current customer's order bubble while the customer shows one (customer child 1).
  stage::Object* open_bubble() const;
  // A scene object by name, or a warning naming it.
  stage::Object* need(const std::string& name) const;

  // The pulse contract: each object pulses around its own rest scale (frame/PulseContract.h).
  void Scalebuttoneffect(const stage::ObjectRef& Givenobject);
  void Scalebuttoneffectdestroy(const stage::ObjectRef& Givenobject);

  // Registers the cycle's methods (reachable by name) on a station's class description.
  template <class T>
  static void describe_cycle(stage::ClassInfo<T>& c);

 protected:
  StationLevel(const station::StationValues& values, station::DragKind drag_kind)
      : values_(values), drag_kind_(drag_kind) {}

  // Hooks of the station.
  virtual float& patience() = 0;  // the station's own patience field
  // Draws the order before the bubble is copied: sets `a` and whatever the templates show.
  virtual void draw_order() = 0;
  // Fills in the copied bubble (the stations that activate kind objects on the copy).
  virtual void decorate_bubble(stage::Object* bubble) { (void)bubble; }
  // Runs first whenever the next customer is called (the two-scoop stations reset their hint).
  virtual void before_customer() {}

  // Steps of the cycle.
  void level_start();  // interstitial request, coin counter, first customer
  void character_handling();
  void character_run_comp();
  void judge_order();            // the judging block of the per-frame check
  void one_time_interstitial();  // the block after it
  stage::Routine character_anim_full_win();
  stage::Routine character_anim_half_win();
  stage::Routine character_anim_loss();
  stage::Routine coin();
  stage::Routine home_btn();

  stage::Object* customer() const;
  // Writes sprites[index] into ordered item `item` of bubble template `tmpl` under
  // "Order_Container" (the stations that draw orders into the templates before copying).
  void show_in_template(int tmpl, int item, const std::vector<stage::SpriteRef>& sprites,
                        int index) const;
  // The coin reward whose press sent "coin": the object last pressed, or the coin mid-press.
  stage::Object* pressed_coin() const;
  const station::StationValues& values() const { return values_; }

 private:
  void judge(int n);
  void reward(const char* log_line, const station::CoinReward& kind, station::Outcome outcome);
  const station::CoinReward* reward_of(const stage::Object* coin);
  void close_order(stage::Object* customer, stage::Object* bubble);
  void start_reaction(station::Outcome outcome);
  stage::Routine react(station::Outcome outcome);
  void show_face(const station::Face& face);

  const station::StationValues& values_;
  station::DragKind drag_kind_;
  // Each coin left on the counter and the reward it stands for; copies share one name.
  std::vector<std::pair<stage::ObjectRef, const station::CoinReward*>> coins_;
  bool leaving_ = false;  // the home routine runs
};

template <class T>
void StationLevel::describe_cycle(stage::ClassInfo<T>& c) {
  c.method("character_handling", &T::character_handling)
      .method("character_run_comp", &T::character_run_comp)
      .method("character_anim_full_win", &T::character_anim_full_win)
      .method("character_anim_half_win", &T::character_anim_half_win)
      .method("character_anim_loss", &T::character_anim_loss)
      .method("coin", &T::coin)
      .method("home_btn", &T::home_btn);
}
