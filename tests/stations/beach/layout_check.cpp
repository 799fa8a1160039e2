/*
 * Loads one scene headless and gathers its layout faults as readable lines; an empty list means
 * the scene keeps the rules. Coins are made, pressed and removed one at a time first, then the
 * pulsing objects and the whole object tree are read from that same running scene. A scene that
 * does not load, or lacks the coin objects it needs, ends the run with a single line.
 */
#include "tests/stations/beach/layout_check.h"

#include <sstream>

#include "engine/testing/harness.h"
#include "frame/GetName.h"
#include "stations/common/ItemState.h"

namespace beach_test {

namespace {

// 3.6 - 0.72 = 2.88; an edge at exactly this height passes, since both checks test with >.
constexpr float kBannerBottom = 3.6f - 0.72f;

std::string at(float x, float y) {
  std::ostringstream s;
  s << "(" << x << ", " << y << ")";
  return s.str();
}

}  // namespace

std::vector<std::string> layout_faults(const LayoutRules& rules) {
  std::vector<std::string> faults;
  stage::testing::Harness h;
  if (!h.load_scene(rules.scene)) return {"the scene does not load"};
  h.step(3);

  stage::Object* tmpl = h.find("Coin_Prefab");
  stage::Object* holder = h.find("Coin_Container");
  if (!rules.coin_dy.empty() && (!tmpl || !holder)) return {"no Coin_Prefab or Coin_Container"};
  for (const std::string& sprite : rules.coin_sprites)
    for (size_t c = 0; c < rules.coin_dy.size(); ++c)
      for (int i = 0; i <= 12; ++i) {
        // Thirteen stands, both ends included: from -2 to 4 they would be half a unit apart.
        float x = rules.stand_min + (rules.stand_max - rules.stand_min) * i / 12.0f;
        float y = rules.customer_y + rules.coin_dy[c];
        stage::Object* coin = stage::instantiate(*tmpl);
        coin->set_parent(holder);
        coin->set_local_position({x, y, 0});
        item::set_sprite(coin, sprite.c_str());
        item::set_renderer(coin, true);
        // Cleared so that a click left by an earlier press cannot count for this coin.
        GetName::clickedObject = nullptr;
        h.press(coin->position());
        if (GetName::clickedObject.get() != coin)
          faults.push_back("customer " + std::to_string(c + 1) + "'s coin " + sprite + " at " +
                           at(x, y) + " is not pressable");
        h.release();
        // Removed before the next spot is tried, or overlapping coins could take each other's
        // press.
        stage::destroy(coin);
        h.step();
      }

  for (const std::string& name : rules.pulsing) {
    stage::Object* o = h.find(name);
    if (!o) {
      faults.push_back("no pulsing object '" + name + "'");
      continue;
    }
    stage::Vec3 s = o->local_scale();
    if (s.x != 1 || s.y != 1)
      faults.push_back("'" + name + "' pulses but is authored at scale " + at(s.x, s.y));
  }

  h.world().scene().for_each([&](stage::Object* o) {
    if (!o->active_in_hierarchy()) return;
    if (auto* text = o->get<stage::TextMesh>()) {
      // Half the size above the centre: size 0.6 at y 2.7 reaches 3.0, a fault.
      float top = o->position().y + text->size / 2;
      if (top > kBannerBottom) faults.push_back("'" + o->name() + "' text reaches y " + at(0, top));
    }
    if (o->get<stage::BoxCollider>())
      if (auto* r = o->get<stage::SpriteRenderer>())
        if (auto b = r->bounds(); b && b->max.y > kBannerBottom)
          faults.push_back("'" + o->name() + "' can be pressed under the banner");
  });
  return faults;
}

}  // namespace beach_test
