#pragma once
// Which drag component a station's level hands out: each level names its own drag class once,
// and the shared `drag` / `dragdestroy` work on that class.
#include "engine/stage.h"

namespace station {

struct DragKind {
  bool (*has)(const stage::Object* o);
  void (*add)(stage::Object* o);
  void (*remove)(stage::Object* o);  // destroys the component if the object carries one
};

template <class Drag>
DragKind drag_kind() {
  return {
      [](const stage::Object* o) { return o->get<Drag>() != nullptr; },
      [](stage::Object* o) { o->add<Drag>(); },
      [](stage::Object* o) {
        if (auto* d = o->get<Drag>()) stage::destroy(d);
      },
  };
}

}  // namespace station
