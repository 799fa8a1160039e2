#pragma once
// The ice-land station's drag component: the jars, the water glass and the milk onto their
// drop-zone indicators, the finished drinks onto the ordered items.
#include "stations/common/DragFrame.h"
#include "stations/common/HeldItem.h"

class Level5;

class Level5Drag : public DragFrame {
 public:
  static void describe(stage::ClassInfo<Level5Drag>& c);

  int counter1 = 0;  // nothing reads it

  // How one poured item is held and where it is dropped; the rows are in Level5Drag.cpp.
  struct PouredItem;

 private:
  void ready_item() override;
  void drop_tests(const stage::Vec3& p) override;
  void rest_item() override;

  Level5* level() const;
  const PouredItem* poured_item() const;  // the held item's row, by name; null for a drink
  bool is_drink() const;
  held::DropZone zone(const PouredItem& row) const;
  void take_pose(held::PoseStep step);  // at the pick and, mirrored, at the release
  void serve(const stage::Vec3& p);
};
