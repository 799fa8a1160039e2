#pragma once
// What every station's tutorial shares: a prompt after 0.5 s; no and skip load the level after
// a short wait; yes plays the station's demonstration, a fixed table of numbered steps with
// waits, then loads the level. A tutorial stores nothing, shows no advert and plays no sound.
#include <functional>
#include <string>
#include <vector>

#include "engine/stage.h"

struct TutorialStep {
  std::function<void()> actions;  // run in one frame, in order
  float wait;                     // seconds before the next step
};

struct TutorialValues {
  int level_scene;
  float no_wait;
  float skip_wait;
};

class TutorialLevel : public stage::Behaviour {
 public:
  stage::ObjectRef pop_up;  // the prompt with the yes and no buttons

  void Scalebuttoneffect(const stage::ObjectRef& Givenobject);
  void Scalebuttoneffectdestroy(const stage::ObjectRef& Givenobject);

  // The demonstration's steps; the station builds them from its own table.
  virtual std::vector<TutorialStep> steps() = 0;

  template <class T>
  static void describe_tutorial(stage::ClassInfo<T>& c);

 protected:
  explicit TutorialLevel(TutorialValues values) : values_(values) {}

  void start() override;
  stage::Routine prompt();
  stage::Routine no_btn();
  stage::Routine skip_btn();
  stage::Routine yes_btn();

  // The action words of the demonstration tables.
  static stage::Object* named(const std::string& name);
  static void show(const std::string& name, bool on = true);
  static void hide(const std::string& name) { show(name, false); }
  static void remove(const std::string& name);
  static void move(const std::string& name, float x, float y, float time, stage::Ease ease);
  static void sprite(const std::string& name, const char* path);
  static void carry_with(const std::string& name);
  static void place(const std::string& name, float x, float y);
  // The tapping hand "Hand1": its endless turn, paused and resumed through its tween component.
  static void start_tapping(const char* hand);
  static void tap_at(const char* hand, float x, float y);
  static void resume_hand(const char* hand);
  static void hand_off(const char* hand);

  float x = 0;
  float y = 0;

 private:
  TutorialValues values_;
};

template <class T>
void TutorialLevel::describe_tutorial(stage::ClassInfo<T>& c) {
  c.field("pop_up", &T::pop_up)
      .method("no_btn", &T::no_btn)
      .method("skip_btn", &T::skip_btn)
      .method("yes_btn", &T::yes_btn);
}
