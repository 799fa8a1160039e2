/*
 * Copies template objects into holders and switches buttons on or off, finding each object by name
 * and warning when it is missing. refill_if_empty only checks the holder and leaves the copying to
 * copy_into.
 */
#include "stations/common/Supplies.h"

#include <string>

#include "frame/SpriteButton.h"
#include "stations/common/ItemState.h"

namespace supply {

namespace {

stage::Object* named(const char* name) {
  stage::Object* o = stage::find(name);
  if (!o) stage::log_warning(std::string("supplies: no object named '") + name + "'");
  return o;
}

}  // namespace

stage::Object* copy_into(const CopySpec& spec) {
  stage::Object* tmpl = named(spec.tmpl);
  stage::Object* holder = named(spec.holder);
  if (!tmpl || !holder) return nullptr;
  stage::Object* copy = stage::instantiate(*tmpl);
  // The order around set_parent matters: WorldFirst places the copy before it joins the holder,
  // while LocalAfter is relative to the holder and must wait for it.
  if (spec.place == Place::WorldFirst) copy->set_position(spec.at);
  if (spec.renderer_on) item::set_renderer(copy, true);
  copy->set_parent(holder);
  if (spec.place == Place::LocalAfter) copy->set_local_position(spec.at);
  return copy;
}

void set_button(const char* name, bool on) {
  if (stage::Object* o = named(name)) {
    if (auto* b = o->get<SpriteButton>())
      b->set_enabled(on);
    else
      stage::log_warning(std::string("supplies: '") + name + "' has no SpriteButton");
  }
}

stage::Object* refill_if_empty(const CopySpec& spec) {
  stage::Object* holder = named(spec.holder);
  // Any child blocks the refill, whatever its state.
  if (!holder || holder->child_count() != 0) return nullptr;
  return copy_into(spec);
}

}  // namespace supply
