/*
 * Reads and writes item state through one renderer lookup that accepts null, so a missing object
 * or renderer reads as hidden, nameless, order 0 and never hit, and writes to it do nothing. The
 * exception is empty, which needs a real holder.
 */
#include "stations/common/ItemState.h"

namespace item {

namespace {
stage::SpriteRenderer* renderer(const stage::Object* o) {
  return o ? o->get<stage::SpriteRenderer>() : nullptr;
}
}  // namespace

bool shown(const stage::Object* o) {
  auto* r = renderer(o);
  // A partly faded sprite, say at alpha 0.9, already counts as hidden.
  return r && r->color.a >= 1;
}

void show(stage::Object* o, bool visible) {
  // Replaces the whole colour, so a tint the sprite had is lost.
  if (auto* r = renderer(o)) r->color = {1, 1, 1, visible ? 1.0f : 0.0f};
}

const std::string& sprite_name(const stage::Object* o) {
  // Static because the function returns a reference, which must outlive the call.
  static const std::string none;
  auto* r = renderer(o);
  return r ? r->sprite_name() : none;
}

void set_sprite(stage::Object* o, const char* path) {
  if (auto* r = renderer(o)) r->sprite = stage::load_sprite(path);
}

int sorting_order(const stage::Object* o) {
  auto* r = renderer(o);
  return r ? r->order : 0;
}

void set_sorting_order(stage::Object* o, int order) {
  if (auto* r = renderer(o)) r->order = order;
}

bool hits(const stage::Object* target, const stage::Vec3& p) {
  auto* r = renderer(target);
  return r && r->contains_strict(p);
}

bool empty(const stage::Object* holder) {
  // Children that do not exist count as hidden, so a holder without children is empty.
  for (int i = 0; i < 3 && i < holder->child_count(); ++i)
    if (shown(holder->child(i))) return false;
  return true;
}

stage::Object* child_of(const char* name, int i) {
  stage::Object* o = stage::find(name);
  return o ? o->child(i) : nullptr;
}

bool only_item_of(const char* holder, const stage::Object* held) {
  stage::Object* h = stage::find(holder);
  return h && held && h->child_count() == 1 && h->child(0)->name() == held->name();
}

void set_renderer(stage::Object* o, bool on) {
  if (auto* r = renderer(o)) r->set_enabled(on);
}

void play(const char* sound_object) {
  // One name can start a sound, a particle effect or both, depending on which components the
  // object has.
  if (stage::Object* o = stage::find(sound_object)) {
    if (auto* a = o->get<stage::AudioSource>()) a->play();
    if (auto* ps = o->get<stage::ParticleSystem>()) ps->play();
  }
}

void stop(const char* sound_object) {
  if (stage::Object* o = stage::find(sound_object)) {
    if (auto* a = o->get<stage::AudioSource>()) a->stop();
    if (auto* ps = o->get<stage::ParticleSystem>()) ps->stop();
  }
}

}  // namespace item
