/*
 * Plays the pizza tutorial as a table of steps, each a list of actions and a time. The table moves
 * named scene objects and a demonstration hand through one order: build and bake a pizza, build
 * and bake nachos, pour a cola, serve all three and collect the coin. Two baking timers run beside
 * the table as routines started by hooks in steps 23 and 41; they share no signal with it, so the
 * step times alone keep the two in line.
 */
#include "stations/pizza/Level4_Video.h"

#include "frame/SceneIndex.h"
#include "stations/common/ItemState.h"
#include "stations/common/TutorialWords.h"

using namespace tutorial;

namespace {

// The demo customer's bubble: child 0 its patience timer, then the ordered items.
const Target kBubble = child("Character3", 1);

}  // namespace

void Level4_Video::describe(stage::ClassInfo<Level4_Video>& c) {
  describe_tutorial(c);
  // The registered names are the same texts that steps() passes to start_routine.
  c.method("timer_fun", &Level4_Video::timer_fun).method("timer1_fun", &Level4_Video::timer1_fun);
}

Level4_Video::Level4_Video()
    : TutorialLevel(
          {.level_scene = scene_index::kPizzaLevel,
           .no_wait = 0.5f,
           .skip_wait = 0.5f,
           .hand = {
               .name = "Main_Hand", .angle = 40, .speed = 200, .reveal = HandReveal::Renderer}}) {}

// One tick of a baking timer; the tenth switches the timer text and the oven door off.
stage::Routine Level4_Video::bake_tick(const char* text, int& counter, const char* name) {
  // text, counter and name have to outlive the wait: callers pass string literals and a member.
  co_await stage::wait(0.5f);
  stage::Object* o = stage::find(text);
  auto* mesh = o ? o->get<stage::TextMesh>() : nullptr;
  // The ticks write 0:00 to 0:08; the tenth finds 9 in the counter, so it writes nothing and only
  // closes the bake.
  if (counter <= 8 && mesh) mesh->set_text("0:0" + std::to_string(counter));
  ++counter;
  // Each tick starts its successor until the counter reaches 10, so a bake takes ten waits of 0.5,
  // about 5 seconds.
  if (counter <= 9) start_routine(bake_tick(text, counter, name), name);
  if (counter == 10) {
    if (mesh) mesh->renderer_enabled = false;
    item::set_renderer(stage::find("Oven_Close"), false);
  }
}

stage::Routine Level4_Video::timer_fun() {
  // Returns the first tick's routine; the later ones are started by bake_tick itself under the
  // same name.
  return bake_tick("Timer", timer, "timer_fun");
}

stage::Routine Level4_Video::timer1_fun() {
  return bake_tick("Timer1", timer1, "timer1_fun");
}

std::vector<TutorialStep> Level4_Video::steps() {
  // Each serve takes the bubble's first ordered item still there.
  const Target ordered = child(kBubble, 1);
  // Child 0 of the plate, coloured opaque in step 6, ahead of the toppings in steps 9 to 18.
  const Target base = child("Pizza_Plate2", 0);
  // Wraps the start in a hook so that the routine begins when its step runs, not when this table
  // is built. The lambda keeps this, so the table must not outlive the level object.
  auto start_timer = [this](stage::Routine (Level4_Video::*routine)(), const char* name) {
    return hook([this, routine, name] { start_routine((this->*routine)(), name); });
  };
  // Keep the bakes inside the step times. The times of steps 23 to 33 add up to 5.7 seconds, past
  // the 5 of the pizza's timer, before step 34 pulses the baked pizza. Steps 41 to 48 add up to
  // 5.0, the same as the nachos' ten ticks, before step 49 pulses them. Shortening these steps can
  // start the pulse while the oven door is still shown.
  return {
      /*  0 */ {{hide("Black_Bg"), show("Skip")}, 0.2f},
      /*  1 */ {{deactivate(pop_up)}, 0.5f},
      /*  2 */ {{move("Character3", 1.2f, 1.53f, 1, Ease::Linear)}, 1},
      /*  3 */ {{scale(kBubble, 2, 2, 1, Ease::OutBack)}, 0.5f},
      /*  4 */ {{scale("Order_Bar2", 1, 1, 30, Ease::Linear), show("Hand_Icon1")}, 1},
      /*  5 */ {{hide("Hand_Icon1"), start_tapping()}, 0.3f},
      /*  6 */ {{hand_off(), colour(base, kOpaque)}, 0.3f},
      /*  7 */ {{show("Hand_Icon2")}, 1},
      /*  8 */ {{hand_cue("Hand_Icon2", 3.9f, -0.19f)}, 0.3f},
      /*  9 */ {{hand_off(), colour("Pizza2_Thing2", kOpaque)}, 0.2f},
      /* 10 */ {{show("Hand_Icon3")}, 1},
      /* 11 */ {{hand_cue("Hand_Icon3", 4.32f, -0.98f)}, 0.3f},
      /* 12 */ {{hand_off(), colour("Pizza2_Thing1", kOpaque)}, 0.2f},
      /* 13 */ {{show("Hand_Icon4")}, 1},
      /* 14 */ {{hand_cue("Hand_Icon4", 2.86f, -0.19f)}, 0.3f},
      /* 15 */ {{hand_off(), colour("Pizza2_Thing4", kOpaque)}, 0.2f},
      /* 16 */ {{show("Hand_Icon5")}, 1},
      /* 17 */ {{hand_cue("Hand_Icon5", 3.09f, -1.09f)}, 0.3f},
      /* 18 */ {{hand_off(), colour("Pizza2_Cheeze", kOpaque)}, 0.2f},
      /* 19 */ {{show("Hand_Icon6"), pulse_on("Pizza_Plate2")}, 1},
      /* 20 */ {{hide("Hand_Icon6"), pulse_off("Pizza_Plate2"), show("Pizza2_Hand")}, 0.2f},
      /* 21 */ {{move("Pizza_Plate2", 3.6f, -2.9f, 1, Ease::Linear)}, 1},
      /* 22 */ {{destroy("Pizza_Plate2"), show("Oven_Pizza"), show("Oven_Close")}, 0.2f},
      /* 23 */ {{show_text("Timer"), start_timer(&Level4_Video::timer_fun, "timer_fun")}, 0.2f},
      /* 24 */ {{show("Hand_Icon7")}, 1},
      /* 25 */ {{hand_cue("Hand_Icon7", -2.22f, -1.31f)}, 0.3f},
      /* 26 */ {{hand_off(), show("Plate_Nachoz")}, 0.2f},
      /* 27 */ {{show("Hand_Icon8")}, 1},
      /* 28 */ {{hand_cue("Hand_Icon8", -3.33f, -1.17f)}, 0.3f},
      /* 29 */ {{hand_off(), show("N_Ketchup1")}, 0.2f},
      /* 30 */ {{show("Hand_Icon9")}, 1},
      /* 31 */ {{hand_cue("Hand_Icon9", -1.92f, -0.02f)}, 0.3f},
      /* 32 */ {{hand_off(), show("N_Decorate2")}, 0.2f},
      /* 33 */ {{show("Hand_Icon10")}, 1},
      /* 34 */ {{hand_cue("Hand_Icon10", -2.02f, -0.67f), pulse_on("Oven_Pizza")}, 0.3f},
      /* 35 */ {{hand_off(), show("N_Decorate1")}, 0.2f},
      /* 36 */ {{pulse_off("Oven_Pizza"), show("Oven_Pizza_Hand")}, 0.2f},
      /* 37 */ {{move("Oven_Pizza", -0.09f, 2.51f, 1, Ease::Linear)}, 1},
      /* 38 */ {{pulse_on("N_Plate1"), destroy("Oven_Pizza"), destroy(ordered)}, 0.5f},
      /* 39 */ {{pulse_off("N_Plate1"), show("N_Hand")}, 0.3f},
      /* 40 */ {{move("N_Plate1", 3.61f, -2.72f, 1, Ease::Linear)}, 1},
      /* 41 */
      {{destroy("N_Plate1"), show("Oven_Nachoz"), show("Oven_Close"), show_text("Timer1"),
        start_timer(&Level4_Video::timer1_fun, "timer1_fun")},
       0.2f},
      /* 42 */ {{show("Hand_Icon11")}, 1},
      /* 43 */ {{hand_cue("Hand_Icon11", -3.39f, 0.14f)}, 0.3f},
      /* 44 */
      {{hand_off(), sprite("Coke_Machine_Button", "burger/ready"), play_particles("Coke_Particle"),
        scale_y("Coke_Layer", 1, 1, Ease::Linear)},
       1},
      /* 45 */
      {{stop_particles("Coke_Particle"), sprite("Coke_Machine_Button", "burger/getting ready"),
        pulse_on("Coke")},
       0.5f},
      /* 46 */ {{pulse_off("Coke"), show("Coke_Hand")}, 0.2f},
      /* 47 */ {{move("Coke", 0.18f, 2.11f, 1, Ease::Linear)}, 1},
      /* 48 */ {{destroy("Coke"), destroy(ordered)}, 0.8f},
      /* 49 */ {{pulse_on("Oven_Nachoz")}, 0.5f},
      /* 50 */ {{pulse_off("Oven_Nachoz"), show("Oven_Nachoz_Hand")}, 0.2f},
      /* 51 */ {{move("Oven_Nachoz", 0.1f, 1.63f, 1, Ease::Linear)}, 1},
      /* 52 */ {{destroy("Oven_Nachoz"), destroy(ordered)}, 0.3f},
      /* 53 */
      {{destroy(kBubble), move_x("Character3", 10, 1, Ease::Linear), show("Coin_Prefab"),
        show("Hand_Icon12")},
       1},
      /* 54 */ {{hand_cue("Hand_Icon12", 1.15f, 0.47f)}, 0.3f},
      /* 55 */ {{hand_off(), move("Coin_Prefab", 1.64f, 2.92f, 0.3f, Ease::OutExpo)}, 0.5f},
      /* 56 */ {{hide("Coin_Prefab"), set_text("Points_Text", "20"), button_off("Skip")}, 0.5f},
      /* 57 */ {{show("Black_Bg"), show("Pop_up1"), show(child("Pop_up1", 0))}, 1},
      /* 58 */ {{}, 0},  // the level scene loads when the table ends
  };
}

STAGE_REGISTER(Level4_Video)
