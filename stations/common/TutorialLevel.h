#pragma once
// What every station's tutorial shares: a prompt after 0.5 s; no and skip load the level after
// a short wait; yes plays the station's demonstration, a fixed table of numbered steps with
// waits, then loads the level. A tutorial stores nothing, shows no advert and plays no sound.
// The words a step table is written in are in TutorialWords.h.
#include <functional>
#include <string>
#include <vector>

#include "engine/stage.h"

class TutorialLevel;

// One thing a step does; it acts on the tutorial that plays the table.
using TutorialAction = std::function<void(TutorialLevel&)>;

struct TutorialStep {
  std::vector<TutorialAction> actions;  // run in one frame, in order
  float wait;                           // seconds before the next step
};

// How the tapping hand first comes into view when its turn starts.
enum class HandReveal {
  Colour,    // its renderer is already on; its colour goes opaque white
  Renderer,  // its renderer is switched on
};

// The tapping hand: one endless turn about x from its start rotation, restarted after each
// turn, paused and resumed through its tween component.
struct TappingHand {
  const char* name;
  float angle;  // degrees about x that one turn reaches
  float speed;  // degrees per second
  HandReveal reveal;
};

struct TutorialValues {
  int level_scene;
  float no_wait;
  float skip_wait;
  TappingHand hand;
};

class TutorialLevel : public stage::Behaviour {
 public:
  stage::ObjectRef pop_up;  // the prompt with the yes and no buttons

  void Scalebuttoneffect(const stage::ObjectRef& Givenobject);
  void Scalebuttoneffectdestroy(const stage::ObjectRef& Givenobject);

  // The demonstration's steps; the station builds them from its own table.
  virtual std::vector<TutorialStep> steps() = 0;

  const TappingHand& tapping_hand() const { return values_.hand; }

  template <class T>
  static void describe_tutorial(stage::ClassInfo<T>& c);

 protected:
  explicit TutorialLevel(TutorialValues values) : values_(values) {}

  void start() override;
  stage::Routine prompt();
  stage::Routine no_btn();
  stage::Routine skip_btn();
  stage::Routine yes_btn();

  TutorialValues values_;
};

template <class T>
void TutorialLevel::describe_tutorial(stage::ClassInfo<T>& c) {
  c.field("pop_up", &T::pop_up)
      .method("no_btn", &T::no_btn)
      .method("skip_btn", &T::skip_btn)
      .method("yes_btn", &T::yes_btn);
}
