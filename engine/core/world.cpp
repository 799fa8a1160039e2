/*
 * Runs a game world: the constructor builds the scenes and services, and frame() takes them
 * through a fixed row of phases. Starts, destroys, routines and delayed calls wait in queues that
 * hold handles, and each handle is asked again when its turn comes, so work whose owner has gone
 * is dropped. Lifecycle hooks and methods called by name run inside guarded(), so an exception is
 * logged and the phase carries on. The short names at the end act on the current world, which
 * frame() and start_routine() set for as long as they run.
 */
#include "engine/core/world.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/class_registry.h"
#include "engine/core/object.h"
#include "engine/core/prefetch.h"
#include "engine/core/scene_manager.h"
#include "engine/core/tree_version.h"
#include "engine/data/catalogues.h"
#include "engine/data/prefs.h"
#include "engine/data/quoted_text.h"
#include "engine/input/input.h"
#include "engine/input/pointer_system.h"
#include "engine/render/audio.h"
#include "engine/services/services.h"
#include "engine/tween/tween_system.h"

namespace stage {

namespace {
World* g_current = nullptr;
// Live worlds in the order they were made: the newest one is current, whichever ends first.
std::vector<World*>& live_worlds() {
  // Made at first use, so a world built during static initialisation still finds the list ready.
  static std::vector<World*> worlds;
  return worlds;
}
}  // namespace

// An entry is either a routine or a delayed call. Finished ones are only marked done and are
// erased when run_timed() ends, so indexes hold during the phase.
struct World::Timed {
  ComponentHandle owner;
  // Inside the owner's life token, which the handle above keeps allocated: the check of the
  // handle reads it, so the phase loads it ahead.
  const void* owner_token = nullptr;
  Routine::Handle routine;  // empty for a delayed call
  // The owner's routine_generation_ when the routine began. A different number later means the
  // routine was stopped. Delayed calls do not look at it.
  uint64_t generation = 0;
  // Only names the routine in the log, but for a delayed call it is the method to look up when the
  // time comes.
  std::string label;
  // A wait on the clock: a delayed call's own, or a copy of a routine's when only the clock
  // ends it. None: the routine's wait is in its frame.
  WaitState::Kind clock_wait = WaitState::Kind::None;
  double until = 0;
  uint64_t frame = 0;
  bool done = false;

  // Whether the entry must run now: false while its clock wait lasts.
  bool due() const {
    // None counts as due, so a routine waiting on something other than the clock goes to
    // step_routine() every frame.
    return clock_wait == WaitState::Kind::None || clock_wait_is_over(clock_wait, until, frame);
  }
  // Copies the routine's wait after a step, when only the clock ends it.
  void copy_clock_wait() {
    // Reads the promise inside the routine's frame, so it must run before that frame is destroyed.
    const WaitState& w = routine.promise().wait;
    const bool by_clock = w.kind == WaitState::Kind::Time || w.kind == WaitState::Kind::Realtime;
    clock_wait = by_clock ? w.kind : WaitState::Kind::None;
    if (by_clock) {
      until = w.until;
      frame = w.frame;
    }
  }
};

World::World(WorldConfig config)
    : config_(std::move(config)), random_(config_.seed), updates_([](const Component& c) {
        // run_starts() calls tree_changed() after setting started_, because a change in what this
        // test reads must make the walk build a new list.
        return c.info().has_update && c.enabled() && c.started();
      }) {
  live_worlds().push_back(this);
  // Current from here on, so code run by the constructions below can already reach this world.
  // Members not yet built are still null.
  g_current = this;
  // The log is set up before the preferences and catalogues load, since their messages are logged
  // straight away.
  log_.set_echo(config_.echo_log);
  log_.set_targets(config_.log_to);
  prefs_ = std::make_unique<Prefs>(
      config_.prefs_path.empty() ? Prefs::default_path() : config_.prefs_path,
      config_.prefs_read_only);
  if (!prefs_->load_warning().empty()) log_warning(prefs_->load_warning());
  catalogues_ = std::make_unique<Catalogues>(config_.assets_dir);
  for (const auto& e : catalogues_->errors()) log_error(e);
  for (const auto& w : catalogues_->warnings()) log_warning(w);
  scene_ = std::make_unique<Scene>("empty", -1);
  persistent_ = std::make_unique<Scene>("persistent", -1);
  scenes_ = std::make_unique<SceneManager>(*this);
  for (const auto& e : scenes_->build_errors()) log_error(e);
  for (const auto& w : scenes_->build_warnings()) log_warning(w);
  input_ = std::make_unique<Input>();
  pointer_ = std::make_unique<PointerSystem>();
  tweens_ = std::make_unique<TweenSystem>();
  services_ = std::make_unique<Services>();
  audio_ = std::make_unique<Audio>();
}

World::~World() {
  // The entries hold bare handles that free nothing themselves, so the routine frames are
  // destroyed by hand, while the scenes still exist.
  for (auto& t : timed_)
    if (t.routine) t.routine.destroy();
  timed_.clear();
  // Reset by hand so that components end while input, tweens, services and audio are still there.
  // Left to member order, those would go first.
  scene_.reset();
  persistent_.reset();
  auto& worlds = live_worlds();
  worlds.erase(std::remove(worlds.begin(), worlds.end(), this), worlds.end());
  // With worlds A, B and C, ending B leaves C current, and ending C then makes A current.
  g_current = worlds.empty() ? nullptr : worlds.back();
}

World& World::current() {
  if (!g_current) throw std::logic_error("no game world is running");
  return *g_current;
}

World* World::current_or_null() {
  return g_current;
}

void World::frame(float delta, float real_delta) {
  // Put back at the end, so stepping one world from inside another leaves the outer one current.
  World* saved = g_current;
  g_current = this;
  clock_.frame++;
  // With a time scale of 0.5, a delta of 0.02 moves game time by 0.01 while realtime moves by the
  // whole real_delta. A scale of 0 stops game time only.
  clock_.delta = delta * clock_.time_scale;
  clock_.real_delta = real_delta;
  clock_.time += clock_.delta;
  clock_.realtime += real_delta;
  input_->begin_frame();      // 1: the events the back end queued since the last frame,
  services_->frame(*this);    //    then the services' timers and the ads events queued since
  // Starts come before updates, so a component started now is also updated in this same frame.
  run_starts();               // 2
  pointer_->dispatch(*this);  // 3
  run_updates();              // 4
  run_timed();                // 5
  tweens_->advance(*this);    // 6
  run_destroys();             // 7
  // A scene swap waits until the phases are through, because replace_scene() destroys objects that
  // they walk.
  if (!scenes_->apply_pending()) scenes_->fall_back();
  g_current = saved;
}

void World::report(const Component& c, const char* method, std::exception_ptr e) {
  std::string what = "unknown exception";
  try {
    // Rethrown only to learn its type. What is not a std::exception keeps the text set above.
    std::rethrow_exception(e);
  } catch (const std::exception& ex) {
    what = ex.what();
  } catch (...) {
  }
  log_error("exception in " + c.class_name() + "." + method + ": " + what);
}

// ---- lifecycle

void World::component_added(Component* c) {
  // The flags are set before the hooks run, so a hook that leads back here does not run twice, and
  // one that throws is not tried again. A disabled component still gets awake(), but not
  // on_enable().
  if (!c->awake_done_) {
    c->awake_done_ = true;
    guarded(*c, "awake", [c] { c->awake(); });
  }
  if (c->enabled_ && !c->enable_called_ && c->object_->active_in_hierarchy()) {
    c->enable_called_ = true;
    guarded(*c, "on_enable", [c] { c->on_enable(); });
  }
  queue_start(c);
}

void World::queue_start(Component* c) {
  if (c->started_ || c->start_queued_) return;
  c->start_queued_ = true;
  // start_queued_ allows one entry per component. The queue keeps a handle because the component
  // may be gone before the next start phase.
  start_queue_.push_back(ComponentHandle(c));
}

namespace {
// Climbs the parents because destroy() marks only the object it is given, not those below it.
bool being_destroyed(const Object* o) {
  for (; o; o = o->parent())
    if (o->destroy_pending()) return true;
  return false;
}
}  // namespace

void World::run_starts() {
  // A start() may queue further starts, which run in the next round of the same frame. After 16
  // rounds the rest stays queued for the next frame, so a chain without end cannot hang the game.
  for (int round = 0; round < 16 && !start_queue_.empty(); ++round) {
    // Taken out first, so that what start() queues goes into another vector than the one being
    // walked.
    auto queue = std::move(start_queue_);
    start_queue_.clear();
    for (auto& h : queue) {
      Component* c = h.get();
      if (!c) continue;
      // Cleared before the checks below, otherwise a component skipped here could not be queued
      // again.
      c->start_queued_ = false;
      if (c->started_ || c->destroy_pending_ || being_destroyed(c->object_)) continue;
      if (!c->is_active_and_enabled()) continue;  // queued again when it is switched on
      // Set before the call, so a component whose start() throws counts as started and goes on to
      // be updated.
      c->started_ = true;
      tree_changed();
      guarded(*c, "start", [c] { c->start(); });
    }
  }
}

void World::activate_tree(Object* root) {
  if (!root->active_in_hierarchy()) return;
  // The order is settled before any hook runs, since awake() may change the tree. Parents come
  // before children, and children are pushed last to first so that the first is popped first.
  std::vector<Object*> order;
  std::vector<Object*> stack{root};
  while (!stack.empty()) {
    Object* o = stack.back();
    stack.pop_back();
    if (!o->active_self()) continue;
    order.push_back(o);
    for (int i = o->child_count() - 1; i >= 0; --i) stack.push_back(o->child(i));
  }
  for (Object* o : order) {
    // Copied because a hook may add a component, which can move the object's own vector.
    std::vector<Component*> comps;
    for (auto& c : o->components()) comps.push_back(c.get());
    for (Component* c : comps) component_added(c);
  }
}

void World::run_updates() {
  // Who updates is settled at the start of the phase; an update that changes the tree changes
  // the list of the next frame. Destruction waits for the end of the frame, so these pointers
  // stay valid for the phase.
  std::vector<Component*> list = updates_.lend(*scene_, *persistent_);
  visit_loading_ahead(list, kComponentHotBytes, [this](Component* c) {
    // Asked again here because an earlier update in this phase may have switched the component
    // off.
    if (c->is_active_and_enabled()) guarded(*c, "update", [c] { c->update(); });
  });
  updates_.give_back(std::move(list));
}

// ---- routines and delayed calls

void World::start_routine(Component* owner, Routine routine, const char* label) {
  // The handle is owned from here on: each way out must destroy it or store it in timed_.
  Routine::Handle h = routine.release();
  if (!h) return;
  if (!owner->object_ || !owner->object_->active_in_hierarchy()) {
    log_warning(std::string("routine '") + label + "' of " + owner->class_name() +
                " not started: its object is inactive");
    h.destroy();
    return;
  }
  // Read before the first step, which may itself stop the owner's routines. If it was 3 and the
  // step makes it 4, the routine is destroyed below instead of stored.
  uint64_t generation = owner->routine_generation_;
  World* saved = g_current;
  g_current = this;
  // The first stretch runs at once, inside the caller's call, up to the first pause. Later steps
  // come from run_timed().
  h.resume();
  g_current = saved;
  if (auto e = take_routine_error(h)) report(*owner, label, e);
  if (h.done() || owner->routine_generation_ != generation) {
    h.destroy();
    return;
  }
  Timed t;
  t.owner = ComponentHandle(owner);
  t.owner_token = owner->token_.get();
  t.routine = h;
  t.generation = generation;
  t.label = label;
  t.copy_clock_wait();
  timed_.push_back(std::move(t));
}

void World::stop_routines(Component* owner) {
  // Destroys nothing here, because the caller may be one of these very routines. run_timed() frees
  // each when it next reaches it, and until then running_routines() still counts it.
  owner->routine_generation_++;
}

void World::invoke(Component* owner, const std::string& method, float seconds) {
  Timed t;
  t.owner = ComponentHandle(owner);
  t.owner_token = owner->token_.get();
  t.label = method;
  t.clock_wait = WaitState::Kind::Time;
  // Counted in game time: at time 10, a delay of 1.5 gives 11.5, which takes 3 real seconds at a
  // time scale of 0.5.
  t.until = clock_.time + seconds;
  t.frame = clock_.frame;
  timed_.push_back(std::move(t));
}

int World::running_routines() const {
  int n = 0;
  for (const auto& t : timed_)
    if (t.routine && !t.done) ++n;
  return n;
}

void World::run_timed() {
  size_t count = timed_.size();  // what starts during this phase waits for the next frame
  // Entries are reached by index throughout, since a step or call may add to timed_ and move its
  // storage. Keep no reference across one.
  for (size_t i = 0; i < count; ++i) {
    if (i + kPrefetchAhead < count) {
      // These loads only warm the cache; the checks that decide anything are made below.
      prefetch(timed_[i + kPrefetchAhead].owner_token);
      prefetch_span(timed_[i + kPrefetchAhead].owner.address_hint(), kComponentHotBytes);
      // A routine's frame, when it will step: where it resumes, then its promise.
      const Timed& ahead = timed_[i + kPrefetchAhead];
      if (ahead.routine && ahead.due()) prefetch_span(ahead.routine.address(), 128);
    }
    if (timed_[i].done) continue;
    Component* owner = timed_[i].owner.get();
    Routine::Handle h = timed_[i].routine;
    if (!owner) {
      if (h) h.destroy();
      timed_[i].done = true;
      continue;
    }
    if (h) {
      // Comes before the wait is checked, so a stopped routine is freed now and not when its wait
      // ends.
      if (owner->routine_generation_ != timed_[i].generation) {
        h.destroy();
        timed_[i].done = true;
        continue;
      }
      if (!timed_[i].due()) continue;
      bool finished = step_routine(h);
      if (!finished) timed_[i].copy_clock_wait();
      if (auto e = take_routine_error(h)) report(*owner, timed_[i].label.c_str(), e);
      // The step may have deactivated its own object: the routine ends now that it has paused.
      if (finished || timed_[i].owner.get() == nullptr ||
          owner->routine_generation_ != timed_[i].generation) {
        h.destroy();
        timed_[i].done = true;
      }
    } else {
      if (!timed_[i].due()) continue;
      timed_[i].done = true;
      // A copy, because the method may call invoke(), which can move the entry and its label.
      std::string method = timed_[i].label;
      guarded(*owner, method.c_str(), [&] {
        if (!call_method(*owner, method, nullptr))
          log_warning("delayed call: " + owner->class_name() + " has no method " + quote(method));
      });
    }
  }
  // Erasing keeps the order of the rest, so entries run in the order they were added.
  timed_.erase(std::remove_if(timed_.begin(), timed_.end(), [](const Timed& t) { return t.done; }),
               timed_.end());
}

// ---- messages

void World::send(const ObjectRef& target, const std::string& method, const int* argument) {
  Object* o = target.get();
  if (!o) {
    log_warning("message " + quote(method) + " sent to an object that no longer exists");
    return;
  }
  // Copied so that a method may add components while the message goes round.
  std::vector<Component*> comps;
  for (auto& c : o->components()) comps.push_back(c.get());
  bool received = false;
  for (Component* c : comps) {
    guarded(*c, method.c_str(), [&] {
      if (call_method(*c, method, argument)) received = true;
    });
  }
  if (!received)
    log_warning("message " + quote(method) + " has no receiver on " + quote(o->name()));
}

// ---- objects

Object* World::create_object(const std::string& name) {
  // The scene owns the object; the returned pointer is only borrowed.
  return scene_->add_root(std::make_unique<Object>(name));
}

Object* World::find(const std::string& name) const {
  if (Object* o = scene_->find(name)) return o;
  return persistent_->find(name);
}

void World::destroy(Object* o) {
  // Null and repeated requests do nothing. The object stays whole until run_destroys().
  if (!o || o->destroy_pending_) return;
  o->destroy_pending_ = true;
  destroy_objects_.push_back(ObjectRef(o));
}

void World::destroy(Component* c) {
  if (!c || c->destroy_pending_) return;
  c->destroy_pending_ = true;
  destroy_components_.push_back(ComponentHandle(c));
}

void World::keep_across_loads(Object* o) {
  if (!o) return;
  // Scenes hand over whole roots, so the object's entire tree moves with it.
  Object* root = o;
  while (root->parent()) root = root->parent();
  if (root->scene() == persistent_.get()) return;
  auto owned = root->scene()->take_root(root);
  if (owned) {
    root->survives_ = true;
    persistent_->add_root(std::move(owned));
  }
}

void World::destroy_component_now(Component* c) {
  Object* o = c->object_;
  // on_disable() answers an earlier on_enable(), so a component that was not enabled skips it. The
  // flag is cleared first to keep the two paired.
  if (c->enable_called_) {
    c->enable_called_ = false;
    guarded(*c, "on_disable", [c] { c->on_disable(); });
  }
  if (c->awake_done_) guarded(*c, "on_destroy", [c] { c->on_destroy(); });
  c->routine_generation_++;
  auto& list = o->components_;
  // Searched for after the hooks, which may have changed the list. Erasing frees the component, so
  // c must not be used afterwards.
  auto it = std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; });
  if (it != list.end()) list.erase(it);
  tree_changed();
}

void World::destroy_now(Object* o) {
  // Components of the whole subtree hear of it first, then the tree leaves its parent.
  std::vector<Object*> order;
  std::vector<Object*> stack{o};
  while (!stack.empty()) {
    Object* x = stack.back();
    stack.pop_back();
    // Inactive objects are taken too, unlike in activate_tree(), since they may have been awake
    // earlier.
    order.push_back(x);
    for (int i = x->child_count() - 1; i >= 0; --i) stack.push_back(x->child(i));
  }
  for (Object* x : order)
    for (auto& c : x->components_) {
      Component* raw = c.get();
      if (raw->enable_called_) {
        raw->enable_called_ = false;
        guarded(*raw, "on_disable", [raw] { raw->on_disable(); });
      }
      if (raw->awake_done_) guarded(*raw, "on_destroy", [raw] { raw->on_destroy(); });
      raw->routine_generation_++;
    }
  // A child is freed by its parent's list and a root by its scene. Either way the whole subtree
  // goes, and o is dangling afterwards.
  if (Object* p = o->parent_) {
    auto& sib = p->children_;
    auto it = std::find_if(sib.begin(), sib.end(), [o](auto& c) { return c.get() == o; });
    if (it != sib.end()) sib.erase(it);
    p->children_changed();
    tree_changed();
  } else if (o->scene_) {
    o->scene_->take_root(o).reset();
  }
}

void World::run_destroys() {
  for (int round = 0; round < 16 && (!destroy_components_.empty() || !destroy_objects_.empty());
       ++round) {
    // Components go before objects. If an object and its child are both queued, the parent takes
    // the child along and the child's own reference then gives null.
    auto comps = std::move(destroy_components_);
    destroy_components_.clear();
    for (auto& h : comps)
      if (Component* c = h.get()) destroy_component_now(c);
    auto objs = std::move(destroy_objects_);
    destroy_objects_.clear();
    for (auto& r : objs)
      if (Object* o = r.get()) destroy_now(o);
  }
}

void World::replace_scene(std::unique_ptr<Scene> next) {
  // The old scene's objects hear of their end, then go; routines and tweens go with them.
  std::vector<Object*> roots;
  // Copied because destroy_now() takes each root out of the scene's list.
  for (auto& r : scene_->roots()) roots.push_back(r.get());
  for (Object* r : roots) destroy_now(r);
  // The hooks above still saw the old scene as the running one. The new one must not be null, as
  // its roots are read next.
  scene_ = std::move(next);
  tree_changed();
  std::vector<Object*> fresh;
  for (auto& r : scene_->roots()) fresh.push_back(r.get());
  for (Object* r : fresh) activate_tree(r);
}

// ---- short names

World& world() {
  return World::current();
}
Object* find(const std::string& name) {
  return World::current().find(name);
}
void destroy(Object* o) {
  World::current().destroy(o);
}
void destroy(Component* c) {
  World::current().destroy(c);
}
Object* instantiate(const Object& original) {
  return World::current().instantiate(original);
}
Object* instantiate(const ObjectRef& original) {
  // An empty reference gives null instead of being followed.
  return original ? World::current().instantiate(*original.get()) : nullptr;
}
void send(const ObjectRef& target, const std::string& method) {
  World::current().send(target, method);
}
void send(const ObjectRef& target, const std::string& method, int argument) {
  // The address of the parameter is good enough because the message is delivered before send()
  // returns.
  World::current().send(target, method, &argument);
}
Random& random() {
  return World::current().random();
}
float time() {
  // The clock counts in double, but a float is coarser: past 65536 seconds its steps are 1/128 of
  // a second. Long sums should use the clock itself.
  return static_cast<float>(World::current().clock().time);
}
float delta_time() {
  return World::current().clock().delta;
}
float realtime() {
  return static_cast<float>(World::current().clock().realtime);
}
Object* create_object(const std::string& name) {
  return World::current().create_object(name);
}
void keep_across_loads(Object* o) {
  World::current().keep_across_loads(o);
}

}  // namespace stage
