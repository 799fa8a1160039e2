/*
 * Steps a sprite through animArray with coroutines, waiting `time` seconds before each frame. The
 * run begun at start changes the sprite of its own object; repeatAnimation checks the frame count
 * and then starts a second routine that walks backwards on an object found by name. Both routines
 * read the same animArray and `time`, and neither stops the other.
 */
#include "frame/BlinkAnimation.h"

using stage::log_warning;

void BlinkAnimation::describe(stage::ClassInfo<BlinkAnimation>& c) {
  c.field("animArray", &BlinkAnimation::animArray);
  c.field("time", &BlinkAnimation::time);
  c.field("loop", &BlinkAnimation::loop);
  c.method("waitforAnim", &BlinkAnimation::waitforAnim);
}

void BlinkAnimation::start() {
  start_routine(waitforAnim(), "waitforAnim");
}

stage::Routine BlinkAnimation::waitforAnim() {
  // With no frames a looping run would start again at once, forever, inside one frame.
  if (animArray.empty()) {
    log_warning("BlinkAnimation on \"" + object()->name() + "\": no frames to play");
    co_return;
  }
  // `loop` is read after a full pass, so clearing it lets the current pass finish. With three
  // frames and time 0.5 the sprite changes about 0.5, 1.0 and 1.5 s after the start.
  do {
    for (size_t i = 0; i < animArray.size(); ++i) {
      co_await stage::wait(time);
      auto* renderer = object()->get<stage::SpriteRenderer>();
      if (!renderer) {
        log_warning("BlinkAnimation on \"" + object()->name() + "\": no sprite renderer");
        co_return;
      }
      renderer->sprite = animArray[i];
    }
  } while (loop);
}

void BlinkAnimation::repeatAnimation(const std::string& name) {
  // The backward run reads frames 13 to 0; a shorter list would be read past its end.
  if (animArray.size() < kRepeatFrames) {
    log_warning("BlinkAnimation.repeatAnimation: needs " + std::to_string(kRepeatFrames) +
                " frames, has " + std::to_string(animArray.size()));
    return;
  }
  start_routine(repeat_frames(name), "repeatAnimation");
}

// The name is taken by value because the routine outlives the call that started it; a reference
// could dangle after the first wait.
stage::Routine BlinkAnimation::repeat_frames(std::string name) {
  for (int i = kRepeatFrames - 1; i >= 0; --i) {
    co_await stage::wait(time);
    stage::Object* target = stage::find(name);
    auto* renderer = target ? target->get<stage::SpriteRenderer>() : nullptr;
    if (!renderer) {
      log_warning("BlinkAnimation.repeatAnimation: no sprite renderer named \"" + name + "\"");
      co_return;
    }
    renderer->sprite = animArray[i];
  }
}

STAGE_REGISTER(BlinkAnimation)
