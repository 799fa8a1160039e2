/*
 * Loads a scene into a harness of its own, steps one frame and gathers every broken layout rule as
 * a line of text, so one run reports them all. The banner check and the two name lists only read
 * the scene; the coin check puts a coin of its own into it and runs last.
 */
#include "tests/stations/desert/desert_layout.h"

#include <cmath>

#include "engine/input/physics.h"
#include "engine/testing/harness.h"
#include "frame/SpriteButton.h"
#include "stations/desert/DesertValues.h"

namespace desert_test {

namespace {

using stage::Object;
using stage::Vec3;

constexpr float kCustomerY = -0.4f;

// Needs Coin_Prefab and Coin_Container in the scene. At each spot a ray from the camera's depth
// goes straight through the coin's centre, and another object hit first means it covers the coin.
void check_coins(stage::testing::Harness& h, std::vector<std::string>& faults) {
  const station::StationValues& v = desert::values();
  Object* coin = stage::instantiate(*h.find("Coin_Prefab"));
  coin->set_parent(h.find("Coin_Container"));
  coin->get<stage::SpriteRenderer>()->set_enabled(true);
  coin->add<SpriteButton>();
  const Vec3 eye = stage::Camera::main(h.world())->object()->position();
  for (const char* sprite : {v.small_coin.sprite, v.big_coin.sprite}) {
    coin->get<stage::SpriteRenderer>()->sprite = stage::load_sprite(sprite);
    // Follows the sprite change, so that the collider has the size of the coin being tried.
    coin->get<stage::BoxCollider>()->fit_to_sprite();
    for (int c = 0; c < station::kCustomers; ++c)
      for (int i = 0; i <= 40; ++i) {
        // 41 evenly spaced places, both ends of the stand range included.
        const float x = v.stand_min + (v.stand_max - v.stand_min) * i / 40;
        coin->set_local_position({x, kCustomerY + v.coin_dy[c], 0});
        const Vec3 p = coin->position();
        auto hit = stage::physics::raycast({{p.x, p.y, eye.z}, {0, 0, 1}});
        if (hit && hit->collider->object() != coin) {
          faults.push_back("customer " + std::to_string(c + 1) + "'s coin at x " +
                           std::to_string(x) + " is under " + hit->collider->object()->name());
          // One fault is enough for each customer and sprite.
          break;
        }
      }
  }
  stage::destroy(coin);
}

void check_banner(stage::testing::Harness& h, std::vector<std::string>& faults) {
  stage::Camera* cam = stage::Camera::main(h.world());
  const float top = cam->object()->position().y + cam->size;
  // The camera's size is half the stage height, so 0.2 of it is a tenth of the stage: with size 5
  // and the camera at y 0, the strip starts at 4.
  const float strip = top - 0.2f * cam->size;
  h.world().scene().for_each([&](Object* o) {
    if (!o->active_in_hierarchy() || std::fabs(o->position().y) > top + 2) return;
    // Stays this low for an object with neither text nor collider, which then can't be reported.
    float reach = -1e9f;
    if (auto* t = o->get<stage::TextMesh>(); t && t->enabled() && t->renderer_enabled)
      reach = o->position().y + t->size * std::fabs(o->lossy_scale().y) / 2;
    // Takes the corners through the world matrix, so rotation and parent scale count.
    if (auto* box = o->get<stage::BoxCollider>(); box && box->enabled())
      for (float sy : {-0.5f, 0.5f})
        for (float sx : {-0.5f, 0.5f})
          reach = std::max(
              reach,
              o->world_matrix().point(box->center + Vec3{sx * box->size.x, sy * box->size.y, 0}).y);
    if (reach > strip) faults.push_back("'" + o->name() + "' reaches into the banner strip");
  });
}

}  // namespace

std::vector<std::string> layout_faults(const LayoutRules& rules) {
  std::vector<std::string> faults;
  stage::testing::Harness h;
  if (!h.load_scene(rules.scene))
    return {"scene " + std::to_string(rules.scene) + " does not load"};
  h.step();
  check_banner(h, faults);
  for (const std::string& name : rules.pulsing) {
    Object* o = h.find(name);
    if (!o) {
      faults.push_back("no '" + name + "'");
    } else if (o->local_scale().x != 1 || o->local_scale().y != 1) {
      faults.push_back("'" + name + "' pulses but is not authored at scale 1");
    }
  }
  for (const std::string& name : rules.targets) {
    Object* o = h.find(name);
    auto* r = o ? o->get<stage::SpriteRenderer>() : nullptr;
    // A missing object, a missing renderer and empty bounds all give this same fault.
    if (!r || !r->bounds()) faults.push_back("drop target '" + name + "' has no bounds");
  }
  if (rules.coins) check_coins(h, faults);
  return faults;
}

}  // namespace desert_test
