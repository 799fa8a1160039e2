#pragma once
// The beach station's drag component: the two-scoop stations' bowl, spoon and ice-cream glass,
// and the juice glass and popcorn cup, each served onto the order.
#include "stations/beach/BeachValues.h"
#include "stations/beach/Level2.h"
#include "stations/common/TwoScoopDrag.h"

class Level2Drag : public TwoScoopDragFor<Level2, beach::juice> {
 public:
  static void describe(stage::ClassInfo<Level2Drag>& c);

  int counter1 = 0;
  bool helper = false;   // a juice glass served the first ordered item
  bool helper1 = false;  // the same for the popcorn cup
  bool helper2 = false;
  bool helper3 = false;

 private:
  std::span<const held::Item> own_items() const override;
  // The serve blocks; true when the held item was served (the hold ends there).
  bool serve(const stage::Vec3& p) override;
  bool serve_juice(const stage::Vec3& p);
  bool serve_popcorn(const stage::Vec3& p);
  bool serve_ice_glass(int holder, const stage::Vec3& p);
};
