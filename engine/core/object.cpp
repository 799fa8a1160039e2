/*
 * Keeps the object tree: ownership, names, active state, transforms and attached components. A
 * parent owns its children and a scene owns the roots, so a move hands one unique_ptr from the old
 * place to the new. Changes to links, active flags or components raise the tree version, and a
 * parent is told when its children or their names change, because its child index depends on them.
 * Only local transforms are stored; world values are worked out by walking up the parents on each
 * call.
 */
#include "engine/core/object.h"

#include <algorithm>

#include "engine/core/class_registry.h"
#include "engine/core/place_pool.h"
#include "engine/core/tree_version.h"
#include "engine/core/world.h"

namespace stage {

ObjectRef::ObjectRef(Object* o) : ptr_(o) {
  if (o) token_ = o->token_;
}

namespace {

// A pool of their own, not shared with components of their size, so that many siblings lie on
// few pages. Never destroyed: objects may outlive any static that would own it.
PlacePool& object_pool() {
  static PlacePool* pool = new PlacePool(sizeof(Object), alignof(Object), 256);
  return *pool;
}

}  // namespace

void* Object::operator new(std::size_t size, std::align_val_t align) {
  // Only blocks of exactly this size fit the pool. operator delete repeats the test, so a block
  // goes back to where it came from.
  if (size != sizeof(Object)) return ::operator new(size, align);
  return object_pool().take();
}

void Object::operator delete(void* p, std::size_t size, std::align_val_t align) {
  if (!p) return;
  if (size != sizeof(Object)) return ::operator delete(p, align);
  object_pool().give(p);
}

// Members are initialised in the order of their declaration, whatever the order here, so
// name_hash_ must stay declared before name_, or it would hash a string already moved from.
Object::Object(std::string name)
    : name_hash_(std::hash<std::string>{}(name)),
      name_(std::move(name)),
      token_(std::make_shared<char>(0)) {}

void Object::set_name(std::string n) {
  // Unindexed while the old name and hash are still in place, then indexed again under the new
  // ones.
  if (scene_) scene_->unindex(this);
  name_ = std::move(n);
  name_hash_ = std::hash<std::string>{}(name_);
  if (scene_) scene_->index(this);
  if (parent_) parent_->children_changed();
}

Object::~Object() {
  tree_changed();
  if (scene_) scene_->unindex(this);
  // The token goes first, so it is already dropped while components and children are being
  // destroyed.
  token_.reset();
  components_.clear();
  children_.clear();
}

bool Object::active_in_hierarchy() const {
  for (const Object* o = this; o; o = o->parent_)
    if (!o->active_) return false;
  return true;
}

void Object::set_active(bool active) {
  if (active == active_) return;
  // Under an inactive parent both readings are false, so the flag is stored and nothing is passed
  // down.
  bool was = active_in_hierarchy();
  active_ = active;
  tree_changed();
  bool now = active_in_hierarchy();
  if (was != now) propagate_activation(now);
}

void Object::propagate_activation(bool now_active) {
  World* w = scene_ ? World::current_or_null() : nullptr;
  // Components of this object first, then children whose own flag lets the change through.
  std::vector<Component*> comps;
  // Copied because a callback may add components and make components_ move its storage.
  for (auto& c : components_) comps.push_back(c.get());
  for (Component* c : comps) {
    if (now_active) {
      if (w) w->component_added(c);
    } else {
      if (c->enable_called_ && w) {
        c->enable_called_ = false;
        w->guarded(*c, "on_disable", [c] { c->on_disable(); });
      }
      // Ends routines even for components that had no on_disable to call; set_enabled leaves this
      // counter alone.
      c->routine_generation_++;
    }
  }
  for (int i = 0; i < child_count(); ++i) {
    Object* ch = child(i);
    if (ch->active_) ch->propagate_activation(now_active);
  }
}

Object* Object::child(int index) const {
  if (index < 0 || index >= child_count()) return nullptr;
  return children_[index].get();
}

namespace {
// Below this many children a scan is as quick as the index.
constexpr size_t kIndexedChildren = 16;
}  // namespace

uint32_t Object::slot_tag(size_t hash) {
  // The bits above those that pick the slot, where size_t has them.
  const uint64_t h = hash;
  return static_cast<uint32_t>(h ^ (h >> 32));
}

Object* Object::find_child(const std::string& n) const {
  size_t h = std::hash<std::string>{}(n);
  if (children_.size() < kIndexedChildren) {
    for (const auto& c : children_)
      if (c->name_hash_ == h && c->name_ == n) return c.get();
    return nullptr;
  }
  if (child_index_stale_) index_children();
  const size_t mask = child_index_.size() - 1;
  const uint32_t tag = slot_tag(h);
  // The table is at most half full, so the loop meets an empty slot when the name is missing.
  // Children were entered in order, so among equal names the first child is found, as in the scan
  // above.
  for (size_t i = h & mask;; i = (i + 1) & mask) {
    const ChildSlot& s = child_index_[i];
    if (s.place == 0) return nullptr;
    if (s.tag != tag) continue;
    Object* c = children_[s.place - 1].get();
    if (c->name_ == n) return c;
  }
}

void Object::index_children() const {
  // The size stays a power of two so that hash & mask picks a slot: 20 children need at least 40
  // slots, so 32 doubles to 64.
  size_t size = 2 * kIndexedChildren;
  while (size < 2 * children_.size()) size *= 2;
  child_index_.assign(size, ChildSlot{});
  const size_t mask = size - 1;
  for (size_t k = 0; k < children_.size(); ++k) {
    const size_t h = children_[k]->name_hash_;
    size_t i = h & mask;
    while (child_index_[i].place != 0) i = (i + 1) & mask;
    // Places count from 1, because 0 marks an empty slot.
    child_index_[i] = {slot_tag(h), static_cast<uint32_t>(k + 1)};
  }
  child_index_stale_ = false;
}

int Object::sibling_index() const {
  if (parent_) {
    for (int i = 0; i < parent_->child_count(); ++i)
      if (parent_->children_[i].get() == this) return i;
    return -1;
  }
  return scene_ ? scene_->root_index(this) : -1;
}

void set_scene_recursive(Object* o, Scene* s) {
  if (o->scene_ != s) {
    if (o->scene_) o->scene_->unindex(o);
    o->scene_ = s;
    if (s) s->index(o);
  }
  for (auto& c : o->children_) set_scene_recursive(c.get(), s);
}

void Object::set_parent(Object* parent, bool keep_world) {
  if (parent == parent_) return;
  for (Object* p = parent; p; p = p->parent_)
    if (p == this) return;  // never make a loop
  // World values are read before unlinking, while the old parents still count.
  Vec3 wp = position();
  Quat wr = rotation();
  Vec3 we = euler();
  Vec3 ws = lossy_scale();
  bool was_active = active_in_hierarchy();

  // Holds ownership between the old place and the new; erasing the sibling entry without it would
  // destroy this object.
  std::unique_ptr<Object> self;
  if (parent_) {
    auto& sib = parent_->children_;
    auto it = std::find_if(sib.begin(), sib.end(), [this](auto& c) { return c.get() == this; });
    self = std::move(*it);
    sib.erase(it);
    parent_->children_changed();
  } else if (scene_) {
    self = scene_->take_root(this);
  }
  if (!self) return;
  tree_changed();
  parent_ = parent;
  if (parent) {
    set_scene_recursive(this, parent->scene_);
    parent->children_.push_back(std::move(self));
    parent->children_changed();
  } else {
    scene_->add_root(std::move(self));
  }
  if (keep_world) {
    set_position(wp);
    if (parent) {
      // World rotation is parent * local, so the inverse of the parent's gives the local one.
      // Scale is divided axis by axis: world 6 under a parent's 2 gives 3, and under 0 it gives 0.
      Quat local = parent->rotation().inverse() * wr;
      local_euler_ = local.to_euler();
      Vec3 ps = parent->lossy_scale();
      auto div = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
      local_scale_ = {div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)};
    } else {
      local_euler_ = we;
      local_scale_ = ws;
    }
  }
  bool now_active = active_in_hierarchy();
  if (was_active != now_active) propagate_activation(now_active);
}

Mat4 Object::local_matrix() const {
  return Mat4::trs(local_position_, local_rotation(), local_scale_);
}

Mat4 Object::world_matrix() const {
  Mat4 m = local_matrix();
  // Parents go on the left, so a point passes through the nearest transform first.
  for (const Object* p = parent_; p; p = p->parent_) m = p->local_matrix() * m;
  return m;
}

Vec3 Object::position() const {
  return parent_ ? parent_->world_matrix().point(local_position_) : local_position_;
}

// Gives coordinates in the parent's space, the one local_position_ uses. With an unrotated root
// parent at x = 10 and scale 2, world x = 14 gives (14 - 10) / 2 = 2.
Vec3 Object::world_to_local(const Vec3& wp) const {
  if (!parent_) return wp;
  // Undo the parent's transform step by step, so a zero scale gives 0 rather than NaN.
  Vec3 p = parent_->world_to_local(wp) - parent_->local_position_;
  p = parent_->local_rotation().inverse().rotate(p);
  Vec3 s = parent_->local_scale_;
  auto div = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
  return {div(p.x, s.x), div(p.y, s.y), div(p.z, s.z)};
}

void Object::set_position(const Vec3& p) {
  local_position_ = world_to_local(p);
}

Quat Object::rotation() const {
  Quat q = local_rotation();
  for (const Object* p = parent_; p; p = p->parent_) q = p->local_rotation() * q;
  return q;
}

// With no turned parent the stored angles come back as they are; through the quaternion, a z of
// 270 would return as -90.
Vec3 Object::euler() const {
  if (!parent_) return local_euler_;
  bool parents_unrotated = true;
  for (const Object* p = parent_; p; p = p->parent_)
    if (!(p->local_euler_ == Vec3{})) parents_unrotated = false;
  return parents_unrotated ? local_euler_ : rotation().to_euler();
}

void Object::set_euler(const Vec3& e) {
  if (!parent_) {
    local_euler_ = e;
    return;
  }
  bool parents_unrotated = true;
  for (const Object* p = parent_; p; p = p->parent_)
    if (!(p->local_euler_ == Vec3{})) parents_unrotated = false;
  local_euler_ =
      parents_unrotated ? e : (parent_->rotation().inverse() * Quat::from_euler(e)).to_euler();
}

// Multiplies scales axis by axis and ignores rotation, so under turned, unevenly scaled parents it
// only approximates what world_matrix does.
Vec3 Object::lossy_scale() const {
  Vec3 s = local_scale_;
  for (const Object* p = parent_; p; p = p->parent_)
    s = {s.x * p->local_scale_.x, s.y * p->local_scale_.y, s.z * p->local_scale_.z};
  return s;
}

Component* Object::add(const ClassInfoBase& info) {
  auto c = info.create();
  // Set before attach, which may reach code that asks for class_name, and that reads info_.
  c->info_ = &info;
  return attach(std::move(c));
}

Component* Object::attach(std::unique_ptr<Component> c) {
  c->object_ = this;
  Component* raw = c.get();
  components_.push_back(std::move(c));
  tree_changed();
  // On an inactive object the component is not announced here; propagate_activation does it when
  // the object becomes active in a scene.
  if (World* w = World::current_or_null(); w && scene_ && active_in_hierarchy())
    w->component_added(raw);
  return raw;
}

}  // namespace stage

namespace stage {

// Links a child that has no owner yet. Local values stay as they are, and unlike set_parent it
// passes no activation on, so the caller must wake the tree, as instantiate does with
// activate_tree.
void adopt_child(Object& parent, std::unique_ptr<Object> child) {
  child->parent_ = &parent;
  set_scene_recursive(child.get(), parent.scene_);
  parent.children_.push_back(std::move(child));
  parent.children_changed();
  tree_changed();
}

}  // namespace stage
