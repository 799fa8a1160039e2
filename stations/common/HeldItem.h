#pragma once
// How a dragged item looks while it is held and once it rests again, one row per item applied
// both ways: its sorting orders, its pulse, and the drop zone that shows only while it is held.
#include <array>
#include <functional>

#include "engine/stage.h"

class StationLevel;

namespace held {

// Where a held item may be dropped. Switched by its object, so that it has no bounds while
// hidden, or by its renderer, which keeps them.
struct DropZone {
  stage::Object* object = nullptr;
  bool by_renderer = false;
  void show(bool on) const;
  bool hit(const stage::Vec3& p) const;  // strictly inside its bounds
};

enum class Pulse {
  Unchanged,     // the item never pulses (the fruit bowl, the spoon, the bottles)
  OffWhileHeld,  // off at the pick, on again at the release
  Off,           // off at the pick and still off after the release
};

// An item's sorting order and those of its children 0, 1, 2 (-1 leaves a child as it is).
struct Orders {
  int self;
  std::array<int, 3> children{-1, -1, -1};
};

struct Pose {
  Orders held, rest;
  Pulse pulse = Pulse::OffWhileHeld;
  // An item whose parts stack above it (the pizza's plates) orders them from its own order,
  // instead of by `children`.
  void (*stack)(stage::Object* item, int order) = nullptr;
};

// Which item a pose is for: the object of this name, or the only item of this holder.
struct Item {
  const char* name;
  Pose pose;
  bool by_holder = false;
  bool is(const stage::Object* held) const;
};

void set_orders(stage::Object* item, const Pose& pose, const Orders& orders);
// At the pick: the pulse off, the held orders, the zone shown.
void pick(StationLevel& level, stage::Object* item, const Pose& pose, const DropZone& zone = {});
// At the release, after the snap back: the pulse back on, the rest orders, the zone hidden.
void rest(StationLevel& level, stage::Object* item, const Pose& pose, const DropZone& zone = {});
// Either of the two, for a drag class that takes its poses both ways through one function.
using PoseStep = void (*)(StationLevel&, stage::Object*, const Pose&, const DropZone&);

// The held item entered its zone: the hold ends (no drag component, and no box collider when
// asked), the zone hides and `dropped` runs. False, and nothing changes, anywhere else.
bool drop(StationLevel& level, stage::Object* item, const DropZone& zone, const stage::Vec3& p,
          bool with_collider, const std::function<void()>& dropped);

// The fruit bowl "Mango_Bowl" over the juice machine: raised while held, at the juice machine's
// rest orders (the bowl, then its children 0, 1, 2) once let go.
inline constexpr const char* kBowl = "Mango_Bowl";
Pose bowl_pose(const std::array<int, 4>& rest_orders);

}  // namespace held
