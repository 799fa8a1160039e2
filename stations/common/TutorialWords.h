#pragma once
// The words a tutorial's step table is written in. Each word is a value: it names its object
// and its numbers when the table is built, and acts when its step runs. A station's table is
// then rows of words and waits, and nothing else:
//
//   {{hide("Black_Bg"), show("Skip")}, 0.2f},
//   {{move_x("Character5", 0.53f, 1, Ease::Linear)}, 1},
//   {{colour(child("Spoon", 0), kOpaque), pulse_on("Glass1")}, 0.3f},
//
// A word whose object or part is missing writes a warning naming it and does nothing else.
// The runner builds the table when yes is pressed, so a held reference (`pop_up`, an
// indicator field) is read then. A tutorial's .cpp says `using namespace tutorial;`.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/stage.h"
#include "stations/common/TutorialLevel.h"

namespace tutorial {

using stage::Ease;

// The object a word acts on: an object found by name when the word runs (active objects only),
// or one the tutorial holds a reference to (its prompt, an inactive indicator); then, from
// there, children by index (inactive ones too).
class Target {
 public:
  Target(const char* name) : name_(name) {}             // NOLINT: a name is a target
  Target(std::string name) : name_(std::move(name)) {}  // NOLINT
  Target(const stage::ObjectRef& ref);                  // NOLINT: so is a held reference

  // Null, after a warning, when the object is not there.
  stage::Object* find() const;
  // How warnings name it: "'Spoon'", "'Character1' > 1 > 0", "held 'm_ind' > 2".
  std::string label() const;

 private:
  friend Target child(Target parent, int index);
  std::string name_;
  stage::ObjectRef ref_;
  bool by_ref_ = false;
  std::vector<int> path_;
};

// The child at this index of the target: child(child("Character1", 1), 0).
Target child(Target parent, int index);

inline constexpr stage::Color kOpaque{1, 1, 1, 1};  // opaque white
inline constexpr stage::Color kClear{1, 1, 1, 0};   // white, fully transparent

// Renderers and what they draw.
TutorialAction show(Target t);       // its sprite renderer on (the object stays as it is)
TutorialAction hide(Target t);       // its sprite renderer off
TutorialAction show_text(Target t);  // its text mesh's renderer on
TutorialAction hide_text(Target t);  // its text mesh's renderer off
TutorialAction colour(Target t, stage::Color c);
TutorialAction sprite(Target t, std::string path);  // loaded from the resource path
TutorialAction sorting_order(Target t, int order);
TutorialAction set_text(Target t, std::string text);

// Objects.
TutorialAction activate(Target t);
TutorialAction deactivate(Target t);
TutorialAction destroy(Target t);                  // at the end of the frame
TutorialAction place(Target t, float x, float y);  // local position (x, y, 0)
TutorialAction carry_with(Target t);               // shows a carrying hand and its child 0
TutorialAction button_off(Target t);               // its SpriteButton takes no more presses

// Tweens from the current value; axes not named keep theirs. Moves and turns act on the world
// position and rotation, or the local ones where the word says so; scales on the local scale.
// A new tween of the same kind on an object replaces the one running.
TutorialAction move(Target t, float x, float y, float time = 1, Ease ease = Ease::OutExpo);
TutorialAction move_x(Target t, float x, float time = 1, Ease ease = Ease::OutExpo);
TutorialAction move_y(Target t, float y, float time = 1, Ease ease = Ease::OutExpo);
TutorialAction move_local(Target t, float x, float y, float time = 1, Ease ease = Ease::OutExpo);
TutorialAction move_local_x(Target t, float x, float time = 1, Ease ease = Ease::OutExpo);
TutorialAction move_local_y(Target t, float y, float time = 1, Ease ease = Ease::OutExpo);
TutorialAction scale(Target t, float x, float y, float time = 1, Ease ease = Ease::OutExpo);
TutorialAction scale_x(Target t, float x, float time = 1, Ease ease = Ease::OutExpo);
TutorialAction scale_y(Target t, float y, float time = 1, Ease ease = Ease::OutExpo);
TutorialAction turn_x(Target t, float degrees, float time = 1, Ease ease = Ease::OutExpo);
TutorialAction turn_z(Target t, float degrees, float time = 1, Ease ease = Ease::OutExpo);

// Particle systems.
TutorialAction play_particles(Target t);
TutorialAction stop_particles(Target t);

// The pulse pair of the tutorial: each object pulses around its own rest scale.
TutorialAction pulse_on(Target t);
TutorialAction pulse_off(Target t);

// The tutorial's tapping hand (the station's TappingHand).
TutorialAction start_tapping();               // shown as the station shows it; its turn starts
TutorialAction hand_off();                    // turn paused, renderer off
TutorialAction resume_hand();                 // renderer on, turn resumed where it paused
TutorialAction place_hand(float x, float y);  // local position (x, y, 0); stays as it is
TutorialAction tap_at(float x, float y);      // place_hand, then resume_hand
TutorialAction hand_cue(Target icon, float x, float y);  // the icon off, then tap_at

// A routine or step of the station's own (the pizza's baking timers).
TutorialAction hook(std::function<void()> call);

}  // namespace tutorial
