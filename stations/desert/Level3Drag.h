#pragma once
// The desert station's drag component: the two-scoop stations' bowl, spoon and ice-cream glass,
// and the juice glass and the four bottles, each served onto the order. Anything else (the
// popcorn cup) is only moved and snapped back.
#include "stations/common/TwoScoopDrag.h"
#include "stations/desert/DesertValues.h"
#include "stations/desert/Level3.h"

class Level3Drag : public TwoScoopDragFor<Level3, desert::juice> {
 public:
  static void describe(stage::ClassInfo<Level3Drag>& c);

  int counter1 = 0;
  int a = 3, b = 3;

 private:
  std::span<const held::Item> own_items() const override;
  bool serve(const stage::Vec3& p) override;
  bool is_bottle() const;
};
