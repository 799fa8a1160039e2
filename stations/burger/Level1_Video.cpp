#include "stations/burger/Level1_Video.h"

#include "frame/SceneIndex.h"
#include "frame/SpriteButton.h"

using stage::Ease;
using stage::Object;
namespace tween = stage::tween;

namespace {

constexpr const char* kHand = "Hand1";

Object* demo_bubble() {
  Object* c = stage::find("Character1");
  return c ? c->child(1) : nullptr;
}

void remove_ordered_item() {
  if (Object* b = demo_bubble()) stage::destroy(b->child(1));
}

}  // namespace

void Level1_Video::describe(stage::ClassInfo<Level1_Video>& c) {
  describe_tutorial(c);
}

Level1_Video::Level1_Video()
    : TutorialLevel(
          {.level_scene = scene_index::kBurgerLevel, .no_wait = 0.2f, .skip_wait = 0.3f}) {}

std::vector<TutorialStep> Level1_Video::steps() {
  return {
      {[] { hide("Black_Bg"), show("Skip"); }, 0.2f},  // 0
      {[this] {
         if (Object* p = pop_up.get()) p->set_active(false);
       },
       0.5f},                                                      // 1
      {[] { move("Character1", 0.02f, 0, 1, Ease::Linear); }, 1},  // 2
      {[] {
         if (Object* b = demo_bubble())
           tween::scale_to(b, {.x = 1.0f, .y = 1.0f, .time = 1, .ease = Ease::OutBack});
       },
       0.3f},  // 3
      {[] {
         if (Object* b = demo_bubble())
           tween::scale_to(b->child(0), {.x = 1.0f, .y = 1.0f, .time = 20, .ease = Ease::Linear});
         show("Burger_Hand_Indication");
       },
       1},                                                                     // 4
      {[] { remove("Burger_Hand_Indication"), start_tapping(kHand); }, 0.3f},  // 5
      {[] {
         hand_off(kHand);
         show("Burger_on_Plate1");
         move("Burger_on_Plate1", -2.26f, -1.42f, 0.5f, Ease::OutExpo);
       },
       0.5f},                                                                          // 6
      {[] { show("Petty_Hand_Indication"); }, 1},                                      // 7
      {[] { remove("Petty_Hand_Indication"), tap_at(kHand, -0.24f, -3.08f); }, 0.3f},  // 8
      {[] {
         hand_off(kHand);
         show("Petty_in_Pan1");
         move("Petty_in_Pan1", 0.85f, -1.36f, 0.5f, Ease::OutExpo);
       },
       0.3f},                                                 // 9
      {[] { show("Shawarma_Hand_Indication"); }, 0.5f},       // 10
      {[] { sprite("Petty_in_Pan1", "burger/003"); }, 0.5f},  // 11
      {[] {
         remove("Shawarma_Hand_Indication");
         sprite("Petty_in_Pan1", "burger/001");
         tap_at(kHand, 0.54f, -3.11f);
       },
       0.3f},  // 12
      {[] {
         hand_off(kHand);
         show("Shawarma_in_Pan1");
         move("Shawarma_in_Pan1", -0.69f, -1.3f, 0.3f, Ease::OutExpo);
       },
       0.3f},  // 13
      {[this] {
         sprite("Petty_in_Pan1", "burger/002");
         show("Petty1_Hand_Indication1");
         Scalebuttoneffect(named("Petty_in_Pan1"));
       },
       0.8f},  // 14
      {[this] {
         Scalebuttoneffectdestroy(named("Petty_in_Pan1"));
         remove("Petty1_Hand_Indication1");
         carry_with("Hand1_Petty");
         hide("Petty_in_Pan1");
         show("Burger1_Hand_Indication");
       },
       0.2f},  // 15
      {[this] {
         sprite("Shawarma_in_Pan1", "burger/8");
         Scalebuttoneffect(named("Shawarma_in_Pan1"));
         move("Hand1_Petty", -2.14f, -1.91f, 1, Ease::Linear);
         show("Shawarma1_Hand_Indication");
       },
       1},  // 16
      {[] {
         remove("Burger1_Hand_Indication");
         remove("Hand1_Petty");
         sprite("Burger_on_Plate1", "burger/3");
       },
       0.2f},  // 17
      {[this] {
         Scalebuttoneffectdestroy(named("Shawarma_in_Pan1"));
         remove("Shawarma1_Hand_Indication");
         carry_with("Hand1_Shawarma");
         hide("Shawarma_in_Pan1");
       },
       0.2f},  // 18
      {[] {
         show("Shawarma2_Hand_Indication");
         move("Hand1_Shawarma", -3.39f, -1.88f, 1, Ease::Linear);
         place("Shawarma_in_Pan1", -3.42f, -1.48f);
       },
       0.8f},  // 19
      {[] {
         remove("Shawarma2_Hand_Indication");
         remove("Hand1_Shawarma");
         show("Shawarma_in_Pan1");
       },
       0.2f},                                                                               // 20
      {[] { show("Burger_Bowl_Hand_Indication"); }, 1},                                     // 21
      {[] { remove("Burger_Bowl_Hand_Indication"), tap_at(kHand, 3.21f, -0.81f); }, 0.3f},  // 22
      {[this] {
         hand_off(kHand);
         sprite("Burger_on_Plate1", "burger/4");
         Scalebuttoneffect(named("Burger_on_Plate1"));
       },
       0.5f},  // 23
      {[this] {
         Scalebuttoneffectdestroy(named("Burger_on_Plate1"));
         carry_with("Hand1_Burger");
         hide("Burger_on_Plate1");
       },
       0.3f},                                                                           // 24
      {[] { move("Hand1_Burger", -1.11f, 1.48f, 1, Ease::Linear); }, 1},                // 25
      {[] { remove("Hand1_Burger"), remove_ordered_item(); }, 0.2f},                    // 26
      {[] { show("Shawarma_Bowl_Hand_Indication"), place(kHand, 2.52f, -1.86f); }, 1},  // 27
      {[] { remove("Shawarma_Bowl_Hand_Indication"), resume_hand(kHand); }, 0.3f},      // 28
      {[] { hand_off(kHand), sprite("Shawarma_in_Pan1", "burger/5"); }, 0.3f},          // 29
      {[this] {
         sprite("Shawarma_in_Pan1", "burger/shuwarma");
         Scalebuttoneffect(named("Shawarma_in_Pan1"));
       },
       0.5f},  // 30
      {[this] {
         Scalebuttoneffectdestroy(named("Shawarma_in_Pan1"));
         carry_with("Hand1_Ready");
         hide("Shawarma_in_Pan1");
       },
       0.2f},                                                            // 31
      {[] { move("Hand1_Ready", -1.17f, 1.05f, 1, Ease::Linear); }, 1},  // 32
      {[] { remove("Hand1_Ready"), remove_ordered_item(); }, 0.3f},      // 33
      {[] { stage::destroy(demo_bubble()); }, 0.5f},                     // 34
      {[] {
         show("Coins1");
         if (Object* c = named("Character1"))
           tween::move_to(c, {.x = 10.0f, .time = 1, .ease = Ease::OutExpo});
         place(kHand, 0.09f, 0.03f);
         show("Coin_Indication");
       },
       1},                                                                                 // 35
      {[] { remove("Coin_Indication"), resume_hand(kHand); }, 0.3f},                       // 36
      {[] { hand_off(kHand), move("Coins1", 1.52f, 2.86f, 0.5f, Ease::OutExpo); }, 0.5f},  // 37
      {[] {
         hide("Coins1");
         if (Object* t = named("Points_Text"))
           if (auto* m = t->get<stage::TextMesh>()) m->set_text("20");
         if (Object* s = named("Skip"))
           if (auto* b = s->get<SpriteButton>()) b->set_enabled(false);
       },
       0.5f},  // 38
      {[] {
         show("Black_Bg");
         show("Pop_up1");
         if (Object* p = named("Pop_up1"))
           if (auto* r = p->child(0) ? p->child(0)->get<stage::SpriteRenderer>() : nullptr)
             r->set_enabled(true);
       },
       1},         // 39
      {[] {}, 0},  // 40: the level scene loads when the table ends
  };
}

STAGE_REGISTER(Level1_Video)
