/*
 * Runs tweens as components of the object they change. The starting functions end a running tween
 * of the same kind, add a component and call setup; step then advances the playback, which drives
 * the track. Once the playback reports the last leg done, the component ends itself and sends its
 * completion message. Replacement and stop_tweens call end directly, so they send none.
 */
#include "engine/tween/table_tween.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"

namespace stage {

void TableTween::describe(ClassInfo<TableTween>& c) {
  c.copied = false;  // a copy of a moving object stands still
}

STAGE_REGISTER(TableTween)

void TableTween::setup(TweenKind kind, Channel channel, const tween::TableArgs& args,
                       uint64_t frame) {
  kind_ = kind;
  running_ = true;
  track_ = TransformTrack(object(), channel, {args.x, args.y, args.z}, args.time, args.speed);
  playback_ = Playback{};
  playback_.delay = args.delay;
  playback_.curve = args.ease;
  playback_.mode = args.loop;
  // The playback stops by leg count, not by mode, so both looping modes need -1; the completion
  // message is then not sent.
  playback_.legs = args.loop == Loop::Once ? 1 : -1;
  playback_.made_in_frame = frame;
  on_complete_ = args.on_complete;
  on_complete_target_ = args.on_complete_target ? args.on_complete_target : ObjectRef(object());
}

void TableTween::step(World& world) {
  // Returning before advance freezes the playback's clock, so a remaining delay is paused too.
  if (!running_ || destroy_pending() || !is_active_and_enabled()) return;
  if (!playback_.advance(world.clock(), track_)) return;
  // Destruction waits for the end of the frame, so the members read below are still there after
  // end().
  end();
  // Ended before the call, so a call that starts a new tween of this kind replaces nothing.
  if (!on_complete_.empty()) world.send(on_complete_target_, on_complete_);
}

void TableTween::end() {
  running_ = false;
  if (World* w = World::current_or_null()) w->destroy(this);
}

namespace tween {

namespace {

TableTween* start(TweenKind kind, Channel channel, const ObjectRef& target, const TableArgs& args) {
  Object* o = target.get();
  if (!o) {
    log_warning("table tween: its object no longer exists");
    return nullptr;
  }
  // Must come before setup, or the new tween would end itself. Ended tweens can stay on the object
  // until the frame closes, hence the running check.
  for (TableTween* old : o->get_all<TableTween>())
    if (old->running() && old->kind() == kind) old->end();
  World* w = World::current_or_null();
  auto* t = o->add<TableTween>();
  t->setup(kind, channel, args, w ? w->clock().frame : 0);
  return t;
}

}  // namespace

TableTween* move_to(const ObjectRef& target, const TableArgs& args) {
  // Both spaces count as Move, so a local move also replaces a world one.
  return start(TweenKind::Move, args.local ? Channel::LocalPosition : Channel::Position, target,
               args);
}

TableTween* move_local_to(const ObjectRef& target, const TableArgs& args) {
  return start(TweenKind::Move, Channel::LocalPosition, target, args);
}

TableTween* rotate_to(const ObjectRef& target, const TableArgs& args) {
  return start(TweenKind::Rotate, args.local ? Channel::LocalRotation : Channel::Rotation, target,
               args);
}

TableTween* scale_to(const ObjectRef& target, const TableArgs& args) {
  return start(TweenKind::Scale, Channel::Scale, target, args);
}

void stop_tweens(const ObjectRef& target) {
  Object* o = target.get();
  if (!o) return;
  for (TableTween* t : o->get_all<TableTween>())
    if (t->running()) t->end();
}

}  // namespace tween

}  // namespace stage
