#pragma once
// The desert station's drag component: the spoon scoops ice cream into the glass, the fruit
// bowl goes into the juice machine, juice glasses, bottles and ice creams are served onto the
// ordered items, and the dust bin takes ice-cream glasses and empties the spoon. Anything else
// (the popcorn cup) is only moved and snapped back.
#include "stations/common/DragFrame.h"

class Level3;

class Level3Drag : public DragFrame {
 public:
  static void describe(stage::ClassInfo<Level3Drag>& c);

  int counter1 = 0;
  int a = 3, b = 3;

 private:
  void ready_item() override;
  void drop_tests(const stage::Vec3& p) override;
  void rest_item() override;

  Level3* level() const;
  bool is_bowl() const;
  bool is_juice_glass() const;
  int bottle_index() const;  // 0 to 3, or -1
  int glass_index() const;   // the ice-cream glass of holder 0 or 1, or -1

  void pour_bowl(const stage::Vec3& p);
  void serve(const stage::Vec3& p);

  void back();
  void back1();
  void back2();
  void back3();
};
