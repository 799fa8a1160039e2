#pragma once
// The drag component of the two-scoop stations (beach, desert): the fruit bowl into the juice
// machine, the spoon between the ice bowls, the glass and the dust bin, the ice-cream glasses,
// and the bowls' highlights going off half a second after a scoop. A station adds the poses of
// its other items (juice glass, popcorn cup, bottles) and its serving rules.
#include <array>
#include <span>
#include <string>

#include "stations/common/DragFrame.h"
#include "stations/common/HeldItem.h"
#include "stations/common/JuiceMachine.h"
#include "stations/common/KindBubble.h"

class StationLevel;

class TwoScoopDrag : public DragFrame {
 public:
  // Each hides one ice bowl's highlight, 0.5 s after its scoop ("back" for "Ice_Bowl1", ...).
  void back();
  void back1();
  void back2();
  void back3();

  template <class T>
  static void describe_backs(stage::ClassInfo<T>& c) {
    c.method("back", &T::back)
        .method("back1", &T::back1)
        .method("back2", &T::back2)
        .method("back3", &T::back3);
  }

 protected:
  // The station: its level, its juice machine's drop zone and rest orders, the start of a pour.
  virtual StationLevel* station() const = 0;
  virtual stage::Object* juice_zone() const = 0;
  virtual const station::JuiceValues& juice() const = 0;
  virtual void pour() = 0;
  // The station's other items and how they are held.
  virtual std::span<const held::Item> own_items() const = 0;
  // The station's serving rules at the held item's new position; true when it was served.
  virtual bool serve(const stage::Vec3& p) = 0;

  // The glass of holder 0 or 1 that is held, or -1.
  int ice_glass() const;

 private:
  void ready_item() override;
  void drop_tests(const stage::Vec3& p) override;
  void rest_item() override;

  // Each row that the held item is, with the bowl's drop zone for the bowl.
  template <class Each>
  void for_each_pose(Each each) const;
};

// The hooks that are the same for every two-scoop level class: its `m_ind`, its
// `mango_bowl_drag` and its juice machine's values.
template <class Level, const station::JuiceValues& (*Juice)()>
class TwoScoopDragFor : public TwoScoopDrag {
 protected:
  Level* level() const { return stage::find_object_of_type<Level>(); }
  // The current customer, and its order as the serving tests see it (no bubble: none to serve).
  stage::Object* customer() const {
    Level* lv = level();
    return lv ? stage::find("Character" + std::to_string(lv->character)) : nullptr;
  }
  kind::OpenOrder open_order() const {
    Level* lv = level();
    if (!lv) return {nullptr, 3, 0, 0};
    return {kind::servable(customer(), lv->a), lv->a, lv->order, lv->order1};
  }
  StationLevel* station() const override { return level(); }
  stage::Object* juice_zone() const override {
    Level* lv = level();
    return lv ? lv->m_ind.get() : nullptr;
  }
  const station::JuiceValues& juice() const override { return Juice(); }
  void pour() override {
    if (Level* lv = level()) lv->mango_bowl_drag();
  }
};
