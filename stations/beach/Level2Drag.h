#pragma once
// The beach station's drag component: the spoon scoops from the ice bowls into the ice-cream
// glass, the fruit bowl goes into the juice machine, the juice glass, popcorn cup and ice-cream
// glass are served onto the order, and the dust bin takes the glass and the spoon's scoop.
#include "stations/common/DragFrame.h"

class Level2;

class Level2Drag : public DragFrame {
 public:
  static void describe(stage::ClassInfo<Level2Drag>& c);

  int counter1 = 0;
  bool helper = false;   // a juice glass served the first ordered item
  bool helper1 = false;  // the same for the popcorn cup
  bool helper2 = false;
  bool helper3 = false;

  // Each hides one ice bowl's highlight, 0.5 s after its scoop.
  void back();
  void back1();
  void back2();
  void back3();

 private:
  void ready_item() override;
  void drop_tests(const stage::Vec3& p) override;
  void rest_item() override;

  Level2* level() const;
  // Identities of the held item, by names at every call.
  bool is_bowl() const;
  bool is_juice_glass() const;
  bool is_popcorn_cup() const;
  bool is_spoon() const;
  bool is_ice_glass(int holder) const;

  void set_orders(int item, int c0, int c1, int c2);
  // The serve blocks; true when the held item was served (the hold ends there).
  bool serve_juice(const stage::Vec3& p);
  bool serve_popcorn(const stage::Vec3& p);
  bool serve_ice_glass(int holder, const stage::Vec3& p);
};
