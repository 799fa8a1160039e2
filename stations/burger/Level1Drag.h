#pragma once
// The burger station's drag component: pan items onto plate slots, plate products and the
// juice glass onto the ordered items, the fruit bowl into the juice machine.
#include "stations/common/DragFrame.h"
#include "stations/common/HeldItem.h"
#include "stations/common/Serving.h"

class Level1_SCript;

class Level1Drag : public DragFrame {
 public:
  static void describe(stage::ClassInfo<Level1Drag>& c);

  int counter1 = 0;  // 1 while a plate product is held

 private:
  void ready_item() override;
  void drop_tests(const stage::Vec3& p) override;
  void rest_item() override;

  Level1_SCript* level() const;
  // Identity of the held item, decided by names at every call.
  std::vector<stage::Object*> pan_matches() const;    // shown pan slots named like it
  std::vector<stage::Object*> plate_matches() const;  // shown plate slots named like it
  bool is_bowl() const;
  static held::Pose bowl_pose();
  held::DropZone bowl_zone() const;

  void take_pose(bool holding);  // at the pick and, mirrored, at the release
  void show_previews();
  void hide_previews();
  void drop_on_plates(const stage::Vec3& p);
  void serve_products(const stage::Vec3& p);
  void pour_bowl(const stage::Vec3& p);
  void serve_glass(const stage::Vec3& p);
  // The ordered item of the open order that the held item would serve at p, if any.
  serving::Match ordered_item_under(const stage::Vec3& p) const;
  void remove_drag(bool with_collider);
  void reset_product();
};
