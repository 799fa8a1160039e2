/*
 * Scripts the ice-land tutorial as a list of steps, each a group of actions and a time, which
 * steps() hands to TutorialLevel. The demo customer arrives, gets one drink from each line, leaves
 * a coin and goes, and then the closing pop-up shows. The script moves the scene's objects itself
 * and does not call Level5's pouring or machine steps. Its spots and angles are therefore separate
 * from those in IceValues.cpp: the first coffee jar tilts to 108.24 here and to 116.744 in the
 * level, so a moved machine needs both changed.
 */
#include "stations/iceland/Level5_Video.h"

#include "frame/SceneIndex.h"
#include "stations/common/TutorialWords.h"

using namespace tutorial;

namespace {

// The demo customer's bubble: its patience bar and the two ordered drinks.
const Target kBubble = child("Character1", 1);

}  // namespace

void Level5_Video::describe(stage::ClassInfo<Level5_Video>& c) {
  describe_tutorial(c);
  // The water glass's indicator is reached through this field, not by name as the other three are;
  // steps 12 and 14 activate and deactivate it.
  c.field("glass_ind", &Level5_Video::glass_ind);
}

// The hand has the same angle of 40 as in the desert's tutorial but ten times its speed, 200
// against 20.
Level5_Video::Level5_Video()
    : TutorialLevel(
          {.level_scene = scene_index::kIceLevel,
           .no_wait = 0.5f,
           .skip_wait = 0.5f,
           .hand = {
               .name = "Main_Hand", .angle = 40, .speed = 200, .reveal = HandReveal::Renderer}}) {}

// Cues are opened in one step and closed in the next: a pulse, a tapping hand or a particle effect
// that starts in step n is stopped in step n + 1. A step inserted between the two prolongs the cue
// by its own time, and one removed can leave it running. The numbers in the comments are positions
// in the list, so an insertion shifts all that follow.
std::vector<TutorialStep> Level5_Video::steps() {
  // The cup itself is carried to the customer here, where the level shows a separate drink object.
  // Its child 0 is the fill that the lever step grows to full height. Cup 1 removes Order_No2 and
  // cup 2 removes Order_No1, so the names do not pair by number.
  const Target cup1 = "Coffe1_Cup";
  const Target cup2 = "Coffe2_Cup";
  const auto lin = Ease::Linear;
  // A motion may outlast its step. The order bar starts a 30 s change in step 4, while the times
  // of steps 4 to 54 add up to about 25.5 s, so it is still moving when step 55 removes the
  // bubble; adding more than about 4.5 s in between would let it finish first. In step 50 the
  // machine button turns for 1.5 s in a step of 1 s, and the remaining 0.5 s fills step 51. Step
  // 23 has no such overlap, as its button turns for exactly 1 s.
  return {
      // The scene is set and the first cup is tapped.
      /*  0 */ {{hide("Black_Bg"), show("Skip")}, 0.2f},
      /*  1 */ {{deactivate(pop_up)}, 0.5f},
      /*  2 */ {{move_x("Character1", 0.88f, 1, lin)}, 1},
      /*  3 */ {{scale(kBubble, 1.5f, 1.5f, 1, Ease::OutBack)}, 0.2f},
      /*  4 */ {{scale("Order_Bar2", 1, 1, 30, lin), show("Hand_Icon1")}, 1},
      /*  5 */ {{hide("Hand_Icon1"), start_tapping()}, 0.3f},
      // Line 1: cup, coffee jar, water glass, machine, lever; the cup goes to the bubble.
      /*  6 */
      {{hand_off(), colour(cup1, kOpaque), colour(child(cup1, 0), kOpaque),
        colour(child(cup1, 1), kOpaque), pulse_on("Coffee_Jar")},
       0.5f},
      /*  7 */
      {{pulse_off("Coffee_Jar"), show("Coffee_Jar_Hand"), show("Coffee_Jar_Indication")}, 0.2f},
      /*  8 */ {{move("Coffee_Jar", 2.93f, 1.63f, 1, lin)}, 1},
      /*  9 */
      {{hide("Coffee_Jar_Indication"), hide("Coffee_Jar_Hand"), turn_z("Coffee_Jar", 108.24f)},
       0.2f},
      /* 10 */ {{play_particles("Coffee_Jar_Particle")}, 0.5f},
      /* 11 */
      {{stop_particles("Coffee_Jar_Particle"), turn_z("Coffee_Jar", 0),
        move("Coffee_Jar", 2.01f, -2.11f), pulse_on("Water_Glass")},
       0.5f},
      /* 12 */ {{pulse_off("Water_Glass"), show("Water_Glass_Hand"), activate(glass_ind)}, 0.2f},
      /* 13 */ {{move("Water_Glass", 3.04f, 1.75f, 1, lin)}, 1},
      /* 14 */
      {{deactivate(glass_ind), hide("Water_Glass_Hand"), turn_z("Water_Glass", 109.588f)}, 0.2f},
      /* 15 */ {{play_particles("Water_Particle")}, 0.5f},
      /* 16 */ {{stop_particles("Water_Particle")}, 0.2f},
      /* 17 */ {{turn_z("Water_Glass", 0), move("Water_Glass", 3.24f, -2.13f)}, 0.2f},
      /* 18 */ {{show("Hand_Icon2")}, 1},
      /* 19 */ {{hand_cue("Hand_Icon2", 2.02f, -0.5f)}, 0.3f},
      /* 20 */ {{hand_off(), turn_z("Machine1_Button", -60)}, 0.3f},
      /* 21 */ {{show("Hand_Icon3")}, 1},
      /* 22 */ {{hand_cue("Hand_Icon3", 1.21f, -0.47f)}, 0.3f},
      /* 23 */
      {{hand_off(), turn_z("Machine1_Lever", 20), turn_z("Machine1_Button", 0, 1),
        play_particles("Coffee1_Particle"), scale_y(child(cup1, 0), 1, 1, lin)},
       1},
      /* 24 */
      {{stop_particles("Coffee1_Particle"), turn_z("Machine1_Lever", 0), pulse_on(cup1)}, 0.5f},
      /* 25 */ {{pulse_off(cup1), show("Coffee1_Hand")}, 0.2f},
      /* 26 */ {{move(cup1, -0.33f, 1.52f, 1, lin)}, 1},
      /* 27 */ {{destroy(cup1), destroy("Order_No2")}, 0.2f},
      // Line 2: cup, coffee jar, milk, machine, lever; the cup goes to the bubble.
      /* 28 */ {{show("Hand_Icon4")}, 1},
      /* 29 */ {{hand_cue("Hand_Icon4", -4.19f, -0.24f)}, 0.3f},
      /* 30 */
      {{hand_off(), colour(cup2, kOpaque), colour(child(cup2, 0), kOpaque),
        colour(child(cup2, 1), kOpaque)},
       0.2f},
      /* 31 */ {{pulse_on("Coffee_Jar1")}, 0.5f},
      /* 32 */
      {{pulse_off("Coffee_Jar1"), show("Coffee_Jar_Hand1"), show("Coffee_Jar_Indication1")}, 0.2f},
      /* 33 */ {{move("Coffee_Jar1", -2.51f, 1.59f)}, 1},
      /* 34 */
      {{hide("Coffee_Jar_Indication1"), hide("Coffee_Jar_Hand1"), turn_z("Coffee_Jar1", -113.68f)},
       0.2f},
      /* 35 */ {{play_particles("Coffee1_Jar_Particle")}, 0.5f},
      /* 36 */ {{stop_particles("Coffee1_Jar_Particle"), turn_z("Coffee_Jar1", 0)}, 0.2f},
      /* 37 */ {{move("Coffee_Jar1", -2.05f, -2.13f)}, 0.2f},
      /* 38 */ {{pulse_on("Milk")}, 0.5f},
      /* 39 */ {{pulse_off("Milk"), show("Milk_Hand")}, 0.2f},
      /* 40 */ {{show("Milk_Indication"), move("Milk", -1.14f, 1.67f, 1, lin)}, 1},
      /* 41 */
      {{hide("Milk_Indication"), hide("Milk_Hand"), sorting_order("Milk", 6), turn_z("Milk", 104)},
       0.2f},
      /* 42 */ {{play_particles("Milk_Particle")}, 0.5f},
      /* 43 */
      {{stop_particles("Milk_Particle"), sorting_order("Milk", 11), turn_z("Milk", 0)}, 0.2f},
      /* 44 */ {{move("Milk", -3.02f, -2.1f)}, 0.3f},
      /* 45 */ {{show("Hand_Icon5")}, 1},
      /* 46 */ {{hand_cue("Hand_Icon5", -1.55f, -0.48f)}, 0.3f},
      /* 47 */ {{hand_off(), turn_z("Machine2_Button", -60)}, 0.2f},
      /* 48 */ {{show("Hand_Icon6")}, 1},
      /* 49 */ {{hand_cue("Hand_Icon6", -0.64f, -0.48f)}, 0.3f},
      /* 50 */
      {{hand_off(), turn_z("Machine2_Lever", 20), turn_z("Machine2_Button", 0, 1.5f),
        play_particles("Coffee2_Particle"), scale_y(child(cup2, 0), 1, 1, lin)},
       1},
      /* 51 */
      {{stop_particles("Coffee2_Particle"), turn_z("Machine2_Lever", 0), pulse_on(cup2)}, 0.5f},
      /* 52 */ {{pulse_off(cup2), show("Coffee2_Hand")}, 0.2f},
      /* 53 */ {{move(cup2, -0.35f, 2.37f, 1, lin)}, 1},
      /* 54 */ {{destroy(cup2), destroy("Order_No1")}, 0.5f},
      // The demo coin, the customer leaves, the closing pop-up; then the level loads.
      /* 55 */ {{destroy(kBubble), show("Coin_Prefab")}, 0.2f},
      /* 56 */ {{move_x("Character1", 10, 1, lin), show("Hand_Icon7")}, 1},
      /* 57 */ {{hand_cue("Hand_Icon7", 0.74f, 0.06f)}, 0.3f},
      /* 58 */ {{hand_off(), move("Coin_Prefab", 1.67f, 2.88f, 0.3f)}, 0.5f},
      /* 59 */ {{hide("Coin_Prefab"), set_text("Points_Text", "20"), button_off("Skip")}, 0.5f},
      /* 60 */ {{show("Black_Bg"), show("Pop_up1"), show(child("Pop_up1", 0))}, 1},
  };
}

STAGE_REGISTER(Level5_Video)
