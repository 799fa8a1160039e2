#include "stations/beach/Level2_Video.h"

#include "frame/SceneIndex.h"
#include "stations/common/TutorialWords.h"

using namespace tutorial;

namespace {

// The demo customer's bubble: the ordered popcorn, juice and ice cream are its children 1 to 3;
// each serve removes the last one still there, so no index moves.
const Target kBubble = child("Character2", 1);

}  // namespace

void Level2_Video::describe(stage::ClassInfo<Level2_Video>& c) {
  describe_tutorial(c);
  c.field("m_ind", &Level2_Video::m_ind);
}

Level2_Video::Level2_Video()
    : TutorialLevel(
          {.level_scene = scene_index::kBeachLevel,
           .no_wait = 0.3f,
           .skip_wait = 0.3f,
           .hand = {
               .name = "Main_Hand", .angle = 50, .speed = 200, .reveal = HandReveal::Renderer}}) {}

std::vector<TutorialStep> Level2_Video::steps() {
  const Ease lin = Ease::Linear;
  return {
      // The customer arrives and shows a bubble of three items.
      /*  0 */ {{hide("Black_Bg"), show("Skip")}, 0.2f},
      /*  1 */ {{deactivate(pop_up)}, 0.5f},
      /*  2 */ {{move("Character2", 1.57f, 1.31f, 1, lin)}, 1},
      /*  3 */ {{scale(kBubble, 2.5f, 2.5f, 1, Ease::OutExpo)}, 0.5f},
      // Two scoops into the ice-cream glass, which is served.
      /*  4 */ {{show("Hand_Icon")}, 1},
      /*  5 */ {{hide("Hand_Icon"), show("Spoon_Hand"), show("Hand_Icon1")}, 0.5f},
      /*  6 */ {{hide("Hand_Icon1"), move("Spoon", 3.06f, -1.44f, 1, lin)}, 1},
      /*  7 */
      {{colour(child("Spoon", 0), kOpaque), show("Hand_Icon2"),
        move("Spoon", 0.15f, -0.95f, 1, lin)},
       1},
      /*  8 */
      {{hide("Hand_Icon2"), colour(child("Spoon", 0), kClear), colour(child("Glass1", 1), kOpaque)},
       0.3f},
      /*  9 */ {{show("Hand_Icon3")}, 0.2f},
      /* 10 */ {{move("Spoon", -3.22f, -1.25f, 1, lin)}, 1},
      /* 11 */ {{hide("Hand_Icon3"), colour(child("Spoon", 2), kOpaque)}, 0.2f},
      /* 12 */ {{show("Hand_Icon2")}, 0.2f},
      /* 13 */ {{move("Spoon", 0.2f, -0.97f, 1, lin)}, 1},
      /* 14 */
      {{hide("Hand_Icon2"), colour(child("Spoon", 2), kClear), colour(child("Glass1", 2), kOpaque)},
       0.3f},
      /* 15 */ {{move("Spoon", -0.51f, 0.49f, 1, Ease::OutExpo), sorting_order("Spoon", 5)}, 0.5f},
      /* 16 */ {{hide("Spoon_Hand"), pulse_on("Glass1"), show("Hand_Icon2")}, 1},
      /* 17 */ {{hide("Hand_Icon2"), pulse_off("Glass1"), show("Glass_Hand")}, 0.3f},
      /* 18 */ {{move("Glass1", 0.03f, 1.2f, 1, lin)}, 1},
      /* 19 */ {{destroy("Glass1"), destroy(child(kBubble, 3))}, 0.3f},
      // The fruit bowl pours into the juice machine and goes back.
      /* 20 */ {{pulse_on("Mango_Bowl"), show("Hand_Icon4")}, 1},
      /* 21 */
      {{pulse_off("Mango_Bowl"), hide("Hand_Icon4"), show("Mango_Hand"), activate(m_ind)}, 0.3f},
      /* 22 */ {{move("Mango_Bowl", -3.09f, 2.8f, 1, lin)}, 1},
      /* 23 */
      {{deactivate(m_ind), hide("Mango_Hand"), turn_z("Mango_Bowl", 60),
        play_particles("Mango_Particle")},
       1},
      /* 24 */ {{stop_particles("Mango_Particle")}, 0.3f},
      /* 25 */ {{turn_z("Mango_Bowl", 0)}, 0.2f},
      /* 26 */ {{move("Mango_Bowl", -4.11f, 0, 1, Ease::OutExpo)}, 0.2f},
      // A tap on the machine fills the juice, which is served.
      /* 27 */ {{show("Hand_Icon5")}, 1},
      /* 28 */ {{hide("Hand_Icon5"), start_tapping()}, 0.3f},
      /* 29 */
      {{hand_off(), sprite("Machine_Button", "burger/ready"), play_particles("Juice_Particle"),
        scale("Glass_Juice", 1, 1, 1, lin)},
       1},
      /* 30 */
      {{stop_particles("Juice_Particle"), sprite("Machine_Button", "burger/getting ready"),
        pulse_on("Glass")},
       0.5f},
      /* 31 */ {{pulse_off("Glass"), show("Glass1_Hand")}, 0.2f},
      /* 32 */ {{move("Glass", 0.49f, 1.98f, 1, lin)}, 1},
      /* 33 */ {{destroy("Glass"), destroy(child(kBubble, 2))}, 0.3f},
      // Two taps make the popcorn, which is served.
      /* 34 */ {{show("Hand_Icon6")}, 1},
      /* 35 */ {{hide("Hand_Icon6"), tap_at(3.03f, -0.61f)}, 0.3f},
      /* 36 */
      {{hand_off(), show("PopCorn"), move("PopCorn", 4.33f, -0.24f, 0.3f, Ease::OutExpo)}, 0.5f},
      /* 37 */ {{show("Hand_Icon7")}, 1},
      /* 38 */ {{hide("Hand_Icon7"), tap_at(4.33f, 0.26f)}, 0.3f},
      /* 39 */
      {{hand_off(), sprite("Pop_Machine_Button", "burger/ready"),
        play_particles("PopCorn_Particle")},
       1},
      /* 40 */
      {{stop_particles("PopCorn_Particle"), sprite("Pop_Machine_Button", "burger/getting ready"),
        sprite("PopCorn", "beach/00"), pulse_on("PopCorn")},
       0.5f},
      /* 41 */ {{pulse_off("PopCorn"), show("PopCorn_Hand")}, 0.3f},
      /* 42 */ {{move("PopCorn", -0.04f, 2.19f, 1, lin)}, 1},
      /* 43 */ {{destroy("PopCorn"), destroy(child(kBubble, 1))}, 0.5f},
      // The customer leaves, the coin is tapped and flies to the counter.
      /* 44 */
      {{destroy(kBubble), show("Coin_Prefab"), move_x("Character2", 10, 1, lin),
        show("Hand_Icon8")},
       1},
      /* 45 */ {{hide("Hand_Icon8"), tap_at(1.5f, 0.1f)}, 0.3f},
      /* 46 */ {{hand_off(), move("Coin_Prefab", 1.68f, 3.02f, 0.3f, Ease::OutExpo)}, 0.5f},
      /* 47 */ {{hide("Coin_Prefab"), set_text("Points_Text", "30"), button_off("Skip")}, 0.5f},
      /* 48 */ {{show("Black_Bg"), show("Pop_up1"), show(child("Pop_up1", 0))}, 1},
      /* 49 */ {{}, 0},  // the level scene loads when the table ends
  };
}

STAGE_REGISTER(Level2_Video)
