#pragma once
// The running game: clock, random, log, preferences, scenes, routines and the frame.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component_walk.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/routine/routine.h"

namespace stage {

class Prefs;
class SceneManager;
class Catalogues;
class Input;
class PointerSystem;
class TweenSystem;
class Audio;
struct Services;

struct WorldConfig {
  std::string assets_dir = YUM_SOURCE_ASSETS;
  std::string prefs_path;        // empty: the user's data folder
  bool prefs_read_only = false;  // read the file, never write or move it (tool runs)
  uint64_t seed = 1;
  bool echo_log = true;
  LogTargets log_to;  // where echoed lines go
};

class World {
 public:
  explicit World(WorldConfig config = {});
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World& current();
  static World* current_or_null();

  // One frame, phases 1 to 7 (the back end renders afterwards):
  // 1 input (then the services' step: ads timers and queued ads events), 2 start, 3 pointer calls,
  // 4 update, 5 routines and delayed calls, 6 tweens, 7 pending destroys then a pending scene load.
  void frame(float delta, float real_delta);

  const WorldConfig& config() const { return config_; }
  Clock& clock() { return clock_; }
  Log& log() { return log_; }
  Random& random() { return random_; }
  Prefs& prefs() { return *prefs_; }
  SceneManager& scenes() { return *scenes_; }
  Catalogues& catalogues() { return *catalogues_; }
  Input& input() { return *input_; }
  PointerSystem& pointer() { return *pointer_; }
  TweenSystem& tweens() { return *tweens_; }
  Services& services() { return *services_; }
  Audio& audio() { return *audio_; }
  Scene& scene() { return *scene_; }
  Scene& persistent() { return *persistent_; }

  // Objects and components.
  Object* create_object(const std::string& name);
  Object* find(const std::string& name) const;  // active only; scene first, then survivors
  // The first component of that class on an active object, scene first, then survivors.
  template <class T>
  T* find_object_of_type() const;
  void destroy(Object* o);
  void destroy(Component* c);
  void keep_across_loads(Object* o);
  Object* instantiate(const Object& original);
  void component_added(Component* c);
  void queue_start(Component* c);

  // Routines and delayed calls.
  void start_routine(Component* owner, Routine routine, const char* label);
  void stop_routines(Component* owner);
  void invoke(Component* owner, const std::string& method, float seconds);
  int running_routines() const;

  // Messages by name: every behaviour on the object with that method runs it at once.
  void send(const ObjectRef& target, const std::string& method, const int* argument = nullptr);

  // Runs an engine call, logging an exception with its class and method.
  template <class F>
  void guarded(const Component& c, const char* method, F&& f);

  // Used by the scene manager to swap the running scene.
  void replace_scene(std::unique_ptr<Scene> next);
  void activate_tree(Object* root);

 private:
  struct Timed;
  void run_starts();
  void run_updates();
  void run_timed();
  void run_destroys();
  void destroy_now(Object* o);
  void destroy_component_now(Component* c);
  void report(const Component& c, const char* method, std::exception_ptr e);

  WorldConfig config_;
  Clock clock_;
  Log log_;
  Random random_;
  std::unique_ptr<Prefs> prefs_;
  std::unique_ptr<Catalogues> catalogues_;
  std::unique_ptr<Scene> scene_;
  std::unique_ptr<Scene> persistent_;
  std::unique_ptr<SceneManager> scenes_;
  std::unique_ptr<Input> input_;
  std::unique_ptr<PointerSystem> pointer_;
  std::unique_ptr<TweenSystem> tweens_;
  std::unique_ptr<Services> services_;
  std::unique_ptr<Audio> audio_;
  std::vector<ComponentHandle> start_queue_;
  std::vector<ObjectRef> destroy_objects_;
  std::vector<ComponentHandle> destroy_components_;
  std::vector<Timed> timed_;
  ComponentWalk updates_;  // the components that update, in scene order
};

// Short names for game code.
World& world();
Object* find(const std::string& name);
void destroy(Object* o);
void destroy(Component* c);
Object* instantiate(const Object& original);
Object* instantiate(const ObjectRef& original);
void send(const ObjectRef& target, const std::string& method);
void send(const ObjectRef& target, const std::string& method, int argument);
Random& random();
float time();
float delta_time();
float realtime();
Object* create_object(const std::string& name);
void keep_across_loads(Object* o);

template <class T>
T* World::find_object_of_type() const {
  for (Scene* s : {scene_.get(), persistent_.get()}) {
    T* found = nullptr;
    s->for_each([&found](Object* o) {
      if (!found && o->active_in_hierarchy()) found = o->get<T>();
    });
    if (found) return found;
  }
  return nullptr;
}

template <class T>
T* find_object_of_type() {
  return World::current().find_object_of_type<T>();
}

template <class F>
void World::guarded(const Component& c, const char* method, F&& f) {
  try {
    f();
  } catch (...) {
    report(c, method, std::current_exception());
  }
}

}  // namespace stage
