/*
 * Plays a fixed demonstration of one order as a table of steps, each a list of actions followed by
 * a number for its timing. Nothing is cooked here: the table itself swaps sprites, moves carried
 * copies and destroys the served items. The steps depend on their order, because later ones reuse
 * objects that earlier ones showed, hid or moved. The sprites follow the same sequences as the
 * kitchen's frying, salad and wrapping code, so a change to those frames has to be repeated in the
 * table by hand.
 */
#include "stations/burger/Level1_Video.h"

#include "frame/SceneIndex.h"
#include "stations/common/TutorialWords.h"

using namespace tutorial;

namespace {

// The demo customer's bubble: child 0 its patience timer, then the ordered burger and shawarma.
const Target kBubble = child("Character1", 1);

}  // namespace

void Level1_Video::describe(stage::ClassInfo<Level1_Video>& c) {
  describe_tutorial(c);
}

// The scene given here is the one that loads once the last step is done, so the demonstration
// leads straight into the real burger level. Hand1 is the pointing hand; the carried items are
// separate objects named Hand1_Petty, Hand1_Shawarma, Hand1_Burger and Hand1_Ready.
Level1_Video::Level1_Video()
    : TutorialLevel(
          {.level_scene = scene_index::kBurgerLevel,
           .no_wait = 0.2f,
           .skip_wait = 0.3f,
           .hand = {.name = "Hand1", .angle = 50, .speed = 200, .reveal = HandReveal::Colour}}) {}

// The table depends on the bubble's child order. Step 26 must serve the burger and step 33 the
// shawarma, as both destroy the same index; a child inserted ahead of them would make both steps
// hit the wrong object.
std::vector<TutorialStep> Level1_Video::steps() {
  // Each serve takes the bubble's child 1: the burger first, then the shawarma behind it.
  const Target ordered = child(kBubble, 1);
  // A tap takes two steps: the hand starts tapping in one and hand_off opens the next, as in 8 and
  // 9. A carry hides the item, moves its Hand1 copy and destroys that copy on arrival. Steps 15 to
  // 17 do this for the patty, whose arrival shows as the burger's sprite changing to "burger/3".
  // In step 19 the hidden Shawarma_in_Pan1 is placed at (-3.42, -1.48), so step 20 can show it on
  // the plate; despite its name it is the plate item from there on, and steps 29 to 31 wrap and
  // pick up that same object.
  return {
      /*  0 */ {{hide("Black_Bg"), show("Skip")}, 0.2f},
      /*  1 */ {{deactivate(pop_up)}, 0.5f},
      /*  2 */ {{move("Character1", 0.02f, 0, 1, Ease::Linear)}, 1},
      /*  3 */ {{scale(kBubble, 1, 1, 1, Ease::OutBack)}, 0.3f},
      /*  4 */
      {{scale(child(kBubble, 0), 1, 1, 20, Ease::Linear), show("Burger_Hand_Indication")}, 1},
      /*  5 */ {{destroy("Burger_Hand_Indication"), start_tapping()}, 0.3f},
      /*  6 */
      {{hand_off(), show("Burger_on_Plate1"),
        move("Burger_on_Plate1", -2.26f, -1.42f, 0.5f, Ease::OutExpo)},
       0.5f},
      /*  7 */ {{show("Petty_Hand_Indication")}, 1},
      /*  8 */ {{destroy("Petty_Hand_Indication"), tap_at(-0.24f, -3.08f)}, 0.3f},
      /*  9 */
      {{hand_off(), show("Petty_in_Pan1"),
        move("Petty_in_Pan1", 0.85f, -1.36f, 0.5f, Ease::OutExpo)},
       0.3f},
      /* 10 */ {{show("Shawarma_Hand_Indication")}, 0.5f},
      /* 11 */ {{sprite("Petty_in_Pan1", "burger/003")}, 0.5f},
      /* 12 */
      {{destroy("Shawarma_Hand_Indication"), sprite("Petty_in_Pan1", "burger/001"),
        tap_at(0.54f, -3.11f)},
       0.3f},
      /* 13 */
      {{hand_off(), show("Shawarma_in_Pan1"),
        move("Shawarma_in_Pan1", -0.69f, -1.3f, 0.3f, Ease::OutExpo)},
       0.3f},
      /* 14 */
      {{sprite("Petty_in_Pan1", "burger/002"), show("Petty1_Hand_Indication1"),
        pulse_on("Petty_in_Pan1")},
       0.8f},
      /* 15 */
      {{pulse_off("Petty_in_Pan1"), destroy("Petty1_Hand_Indication1"), carry_with("Hand1_Petty"),
        hide("Petty_in_Pan1"), show("Burger1_Hand_Indication")},
       0.2f},
      /* 16 */
      {{sprite("Shawarma_in_Pan1", "burger/8"), pulse_on("Shawarma_in_Pan1"),
        move("Hand1_Petty", -2.14f, -1.91f, 1, Ease::Linear), show("Shawarma1_Hand_Indication")},
       1},
      /* 17 */
      {{destroy("Burger1_Hand_Indication"), destroy("Hand1_Petty"),
        sprite("Burger_on_Plate1", "burger/3")},
       0.2f},
      /* 18 */
      {{pulse_off("Shawarma_in_Pan1"), destroy("Shawarma1_Hand_Indication"),
        carry_with("Hand1_Shawarma"), hide("Shawarma_in_Pan1")},
       0.2f},
      /* 19 */
      {{show("Shawarma2_Hand_Indication"), move("Hand1_Shawarma", -3.39f, -1.88f, 1, Ease::Linear),
        place("Shawarma_in_Pan1", -3.42f, -1.48f)},
       0.8f},
      /* 20 */
      {{destroy("Shawarma2_Hand_Indication"), destroy("Hand1_Shawarma"), show("Shawarma_in_Pan1")},
       0.2f},
      /* 21 */ {{show("Burger_Bowl_Hand_Indication")}, 1},
      /* 22 */ {{destroy("Burger_Bowl_Hand_Indication"), tap_at(3.21f, -0.81f)}, 0.3f},
      /* 23 */
      {{hand_off(), sprite("Burger_on_Plate1", "burger/4"), pulse_on("Burger_on_Plate1")}, 0.5f},
      /* 24 */
      {{pulse_off("Burger_on_Plate1"), carry_with("Hand1_Burger"), hide("Burger_on_Plate1")}, 0.3f},
      /* 25 */ {{move("Hand1_Burger", -1.11f, 1.48f, 1, Ease::Linear)}, 1},
      /* 26 */ {{destroy("Hand1_Burger"), destroy(ordered)}, 0.2f},
      /* 27 */ {{show("Shawarma_Bowl_Hand_Indication"), place_hand(2.52f, -1.86f)}, 1},
      /* 28 */ {{destroy("Shawarma_Bowl_Hand_Indication"), resume_hand()}, 0.3f},
      /* 29 */ {{hand_off(), sprite("Shawarma_in_Pan1", "burger/5")}, 0.3f},
      /* 30 */
      {{sprite("Shawarma_in_Pan1", "burger/shuwarma"), pulse_on("Shawarma_in_Pan1")}, 0.5f},
      /* 31 */
      {{pulse_off("Shawarma_in_Pan1"), carry_with("Hand1_Ready"), hide("Shawarma_in_Pan1")}, 0.2f},
      /* 32 */ {{move("Hand1_Ready", -1.17f, 1.05f, 1, Ease::Linear)}, 1},
      /* 33 */ {{destroy("Hand1_Ready"), destroy(ordered)}, 0.3f},
      /* 34 */ {{destroy(kBubble)}, 0.5f},
      /* 35 */
      {{show("Coins1"), move_x("Character1", 10, 1, Ease::OutExpo), place_hand(0.09f, 0.03f),
        show("Coin_Indication")},
       1},
      /* 36 */ {{destroy("Coin_Indication"), resume_hand()}, 0.3f},
      /* 37 */ {{hand_off(), move("Coins1", 1.52f, 2.86f, 0.5f, Ease::OutExpo)}, 0.5f},
      /* 38 */ {{hide("Coins1"), set_text("Points_Text", "20"), button_off("Skip")}, 0.5f},
      /* 39 */ {{show("Black_Bg"), show("Pop_up1"), show(child("Pop_up1", 0))}, 1},
      /* 40 */ {{}, 0},  // the level scene loads when the table ends
  };
}

STAGE_REGISTER(Level1_Video)
