#include "stations/desert/Level3_Video.h"

#include "frame/SceneIndex.h"
#include "stations/common/TutorialWords.h"

using namespace tutorial;

namespace {

// The demo customer's bubble: its patience timer and the three ordered items.
const Target kBubble = child("Character5", 1);

}  // namespace

void Level3_Video::describe(stage::ClassInfo<Level3_Video>& c) {
  describe_tutorial(c);
}

// The tapping hand turns slowly, so each of its short showings is a small nod of the finger.
Level3_Video::Level3_Video()
    : TutorialLevel(
          {.level_scene = scene_index::kDesertLevel,
           .no_wait = 0.5f,
           .skip_wait = 0.5f,
           .hand = {
               .name = "Main_Hand", .angle = 40, .speed = 20, .reveal = HandReveal::Renderer}}) {}

std::vector<TutorialStep> Level3_Video::steps() {
  const Target scoop_first = child("Spoon", 0), scoop_second = child("Spoon", 1);
  return {
      // The customer comes and orders.
      /*  0 */ {{hide("Black_Bg"), show("Skip")}, 0.2f},
      /*  1 */ {{deactivate(pop_up)}, 0.5f},
      /*  2 */ {{move_x("Character5", 0.53f, 1, Ease::Linear)}, 1},
      /*  3 */ {{scale(kBubble, 1, 1, 1, Ease::OutBack)}, 0.5f},
      /*  4 */ {{scale("Order_Bar2", 1, 1, 30, Ease::Linear), show("Hand_Icon1")}, 1},
      // Two scoops with the spoon into the glass, and the glass to the customer.
      /*  5 */ {{hide("Hand_Icon1"), show("Spoon_Hand"), show("Hand_Icon2")}, 0.2f},
      /*  6 */ {{move("Spoon", -1.53f, -1.29f, 1, Ease::Linear)}, 1},
      /*  7 */ {{hide("Hand_Icon2"), colour(scoop_first, kOpaque)}, 0.3f},
      /*  8 */ {{show("Hand_Icon3")}, 0.2f},
      /*  9 */ {{move("Spoon", 0.18f, -0.88f, 1, Ease::Linear)}, 1},
      /* 10 */ {{hide("Hand_Icon3"), colour(scoop_first, kClear), show("Ice1_Glass1")}, 0.2f},
      /* 11 */ {{show("Hand_Icon4")}, 0.3f},
      /* 12 */ {{move("Spoon", -1.74f, -2.32f, 1, Ease::Linear)}, 1},
      /* 13 */ {{hide("Hand_Icon4"), show(scoop_second)}, 0.2f},
      /* 14 */ {{show("Hand_Icon3")}, 0.2f},
      /* 15 */ {{move("Spoon", 0.18f, -0.88f, 1, Ease::Linear)}, 1},
      /* 16 */ {{hide("Hand_Icon3"), hide(scoop_second), show("Ice2_Glass1")}, 0.3f},
      /* 17 */ {{move("Spoon", -0.55f, 0.47f)}, 0.3f},
      /* 18 */ {{hide("Spoon_Hand"), sorting_order("Spoon", 6), pulse_on("Glass1")}, 0.5f},
      /* 19 */ {{pulse_off("Glass1"), show("Glass1_Hand")}, 0.2f},
      /* 20 */ {{move("Glass1", -0.9f, 1.19f, 1, Ease::Linear)}, 1},
      /* 21 */ {{destroy("Glass1"), destroy("Order_No1_2")}, 0.2f},
      // The bottle.
      /* 22 */ {{show("Hand_Icon5")}, 1},
      /* 23 */ {{hide("Hand_Icon5"), show("Juice1_Hand")}, 0.2f},
      /* 24 */ {{move("Juice1", -0.35f, 2.18f, 1, Ease::Linear)}, 1},
      /* 25 */ {{destroy("Juice1"), destroy("Order_No1_3")}, 0.2f},
      // A tap on the juice machine's button fills a glass, which goes to the customer.
      /* 26 */ {{show("Hand_Icon6")}, 1},
      /* 27 */ {{hide("Hand_Icon6"), start_tapping()}, 0.3f},
      /* 28 */
      {{hand_off(), sprite("Machine_Button", "burger/ready"), play_particles("Juice_Particle"),
        scale("Glass_Juice", 1, 1, 1, Ease::Linear)},
       1},
      /* 29 */
      {{stop_particles("Juice_Particle"), sprite("Machine_Button", "burger/getting ready")}, 0.2f},
      /* 30 */ {{pulse_on("Glass")}, 0.5f},
      /* 31 */ {{pulse_off("Glass"), show("Glass_Hand")}, 0.2f},
      /* 32 */ {{move("Glass", -0.98f, 2.35f, 1, Ease::Linear)}, 1},
      /* 33 */ {{destroy("Glass"), destroy("Order_No1_0")}, 0.3f},
      // The coin, the customer leaves, and the closing pop-up.
      /* 34 */ {{destroy(kBubble), show("Coin_Prefab")}, 0.2f},
      /* 35 */ {{move_x("Character5", 10, 1, Ease::Linear), show("Hand_Icon7")}, 1},
      /* 36 */ {{hide("Hand_Icon7"), tap_at(0.56f, 0.21f)}, 0.3f},
      /* 37 */ {{hand_off(), move("Coin_Prefab", 1.63f, 3.02f, 0.3f)}, 0.5f},
      /* 38 */ {{hide("Coin_Prefab"), set_text("Points_Text", "20"), button_off("Skip")}, 0.5f},
      /* 39 */ {{show("Black_Bg"), show("Pop_up1"), show(child("Pop_up1", 0))}, 1},
      // 40: the level scene loads.
  };
}

STAGE_REGISTER(Level3_Video)
