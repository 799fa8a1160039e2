#pragma once
// The pizza station's drag component: complete plates into the empty oven, the baked item
// into the dust bin or onto an ordered item, the cola cup onto an ordered item.
#include "stations/common/DragFrame.h"
#include "stations/common/HeldItem.h"
#include "stations/common/Serving.h"

class Level4;

class Level4Drag : public DragFrame {
 public:
  static void describe(stage::ClassInfo<Level4Drag>& c);

  int counter1 = 0;  // not used

 private:
  void ready_item() override;
  void drop_tests(const stage::Vec3& p) override;
  void rest_item() override;

  Level4* level() const;
  // Identity of the held item, decided by names at every call.
  bool is_nachos_plate() const;
  bool is_baked() const;
  bool is_cup() const;

  void take_pose(held::PoseStep step);  // at the pick and, mirrored, at the release
  void oven_drop(const char* plate, const stage::Vec3& p);
  void discard(const stage::Vec3& p);
  void serve_baked(const stage::Vec3& p);
  void serve_cup(const stage::Vec3& p);
  // The ordered item of the open order that the held item would serve at p, if any.
  serving::Match ordered_item_under(const stage::Vec3& p) const;
  // Ends the hold: no drag component and no box collider.
  void remove_drag();
  void empty_oven();
};
