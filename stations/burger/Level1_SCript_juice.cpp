// The burger station's juice machine: the fruit bowl pours, the machine button fills a glass.
#include "frame/SpriteButton.h"
#include "stations/burger/Level1_SCript.h"
#include "stations/common/ItemState.h"

using stage::Ease;
using stage::Object;
namespace tween = stage::tween;

namespace {

void set_button(const char* name, bool on) {
  if (Object* o = stage::find(name))
    if (auto* b = o->get<SpriteButton>()) b->set_enabled(on);
}

}  // namespace

void Level1_SCript::mango_bowl_drag() {
  Object* bowl = need("Mango_Bowl");
  if (!bowl) return;
  tween::move_to(bowl, {.x = -4.08f, .y = 2.04f, .time = 1.0f, .ease = Ease::OutExpo});
  tween::rotate_to(bowl, {.z = 75.19f, .time = 1.0f, .ease = Ease::OutExpo});
  start_routine(mango_wait(), "mango_wait");
}

stage::Routine Level1_SCript::mango_wait() {
  co_await stage::wait(0.5f);
  item::play("Mango_Particle");
  item::play("Juice_Sound");
  co_await stage::wait(1.5f);
  item::stop("Juice_Sound");
  item::stop("Mango_Particle");
  co_await stage::wait(0.5f);
  if (Object* bowl = need("Mango_Bowl"))
    tween::rotate_to(bowl, {.z = 0.0f, .time = 1.0f, .ease = Ease::OutExpo});
  co_await stage::wait(0.3f);
  if (Object* bowl = need("Mango_Bowl")) {
    tween::move_to(bowl, {.x = -3.6f, .y = 0.51f, .time = 1.0f, .ease = Ease::OutExpo});
    item::set_sorting_order(bowl, 5);
    item::set_sorting_order(bowl->child(0), 7);
    item::set_sorting_order(bowl->child(1), 6);
    item::set_sorting_order(bowl->child(2), 6);
  }
  if (Object* button = need("Machine_Button")) Scalebuttoneffect(button);
  co_await stage::wait(0.3f);
  set_button("Machine_Button", true);
}

stage::Routine Level1_SCript::juice_btn() {
  if (Object* button = need("Machine_Button")) Scalebuttoneffectdestroy(button);
  set_button("Machine_Button", false);
  co_await stage::wait(0.2f);
  item::set_sprite(need("Machine_Button"), "burger/ready");
  item::play("Juice_Particle");
  if (Object* fill = need("Glass_Juice"))
    tween::scale_to(fill, {.x = 1.0f, .y = 1.0f, .time = 1.0f, .ease = Ease::Linear});
  co_await stage::wait(1.0f);
  item::stop("Juice_Particle");
  item::set_sprite(need("Machine_Button"), "burger/getting ready");
  make_juice_glass();
  if (Object* fill = need("Glass_Juice"))
    tween::scale_to(fill, {.x = 0.0f, .y = 0.0f, .time = 1.0f, .ease = Ease::OutExpo});
}

void Level1_SCript::make_juice_glass() {
  Object* glasses = need("Glass_Container");
  Object* tmpl = need("Glass_with_juice");
  // One glass at a time: a second pour while a glass waits makes none, so the machine never
  // ends up holding two glasses that no drag rule can serve.
  if (!glasses || !tmpl || glasses->child_count() != 0) return;
  Object* glass = stage::instantiate(*tmpl);
  container1 = glass;
  glass->set_position({-4.295f, 0.301f, 0});
  if (auto* r = glass->get<stage::SpriteRenderer>()) r->set_enabled(true);
  glass->set_parent(glasses);
  bowl_helper = true;
  Scalebuttoneffect(glass);
  drag(glass);
}
