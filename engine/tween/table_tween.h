#pragma once
// The table tween: arguments as named optional values, one running tween per component.
//   stage::tween::move_to(obj, {.x = 1.5f, .time = 0.5f, .ease = stage::Ease::Linear,
//                               .on_complete = "character_run_comp", .on_complete_target = level});
// Each running table tween is a TableTween component of its object: switching the component off
// pauses the tween where it is, switching it on resumes it, removing it ends it. Table tweens
// advance in the tween phase of the frame, in scene order.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/class_registry.h"
#include "engine/core/component.h"
#include "engine/tween/ease.h"
#include "engine/tween/playback.h"
#include "engine/tween/transform_track.h"

namespace stage {

class World;

namespace tween {

struct TableArgs {
  std::optional<float> x{}, y{}, z{};  // target per axis; axes not named keep their value
  float time = 1.0f;                   // seconds of one leg
  std::optional<float> speed{};        // overrides time: distance (units or degrees) per second
  float delay = 0.0f;                  // seconds before the start values are read
  Ease ease = Ease::OutExpo;
  Loop loop = Loop::Once;          // Restart and PingPong run without end
  bool local = false;              // moves and turns in the parent's space (scales always are)
  std::string on_complete{};       // a method reached by name, once the tween has ended by itself
  ObjectRef on_complete_target{};  // every behaviour on it with that method; empty: the object
};

}  // namespace tween

enum class TweenKind : uint8_t { Move, Rotate, Scale };

// Aligned and ordered so that what a step reads fills the first three cache lines.
class alignas(64) TableTween : public Component {
 public:
  static void describe(ClassInfo<TableTween>& c);

  // What a step reads: the component's own fields, the playback and the track.
  static constexpr size_t kStepBytes = 192;

  TweenKind kind() const { return kind_; }
  // False once it has ended, by itself, by replacement or by stop_tweens.
  bool running() const { return running_; }

  // Called by the tween functions and the tween system only.
  void setup(TweenKind kind, Channel channel, const tween::TableArgs& args, uint64_t frame);
  void step(World& world);
  void end();

 private:
  TweenKind kind_ = TweenKind::Move;
  bool running_ = false;  // a bare component (say from a scene file) does nothing
  Playback playback_;
  TransformTrack track_;
  std::string on_complete_;
  ObjectRef on_complete_target_;
};

namespace tween {

// Each replaces the running table tween of the same kind on the object, whose completion call
// then never runs. A dead target starts nothing and returns null.
TableTween* move_to(const ObjectRef& target, const TableArgs& args = {});
TableTween* move_local_to(const ObjectRef& target, const TableArgs& args = {});
TableTween* rotate_to(const ObjectRef& target, const TableArgs& args = {});
TableTween* scale_to(const ObjectRef& target, const TableArgs& args = {});

// Ends every table tween of the object where it stands; fluent tweens keep running.
void stop_tweens(const ObjectRef& target);

}  // namespace tween

}  // namespace stage
