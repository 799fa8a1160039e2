/*
 * Loads a scene into a test harness, steps it once and gathers each broken layout rule as a line
 * of text. The checks share one fault vector and append to it, so one fault does not hide the
 * next. Order matters: the banner and pulse checks only read the scene, while the coin check
 * switches buttons on, steps the world and adds a coin, so it runs last on that harness. The
 * kitchen rules follow with the same SceneRules, once that harness is gone.
 */
#include "tests/stations/common/scene_layout.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/input/box_collider.h"
#include "engine/input/camera.h"
#include "engine/input/physics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/testing/harness.h"
#include "frame/SpriteButton.h"

namespace layout_test {
namespace {

using stage::Object;
using stage::Vec3;

std::string at(const Vec3& p) {
  std::ostringstream s;
  s << "(" << p.x << ", " << p.y << ")";
  return s.str();
}

bool excepted(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// The top edge of what the object shows or takes presses on, in world y; none when it shows
// nothing and takes no press.
std::optional<float> top_of(Object* o) {
  std::optional<float> top;
  // The first height is taken as it is, so an object wholly below y 0 still gives its own negative
  // top and not 0.
  auto raise = [&](float y) { top = top ? std::max(*top, y) : y; };
  // The text is taken as centred on its object, with `size` as its full height: at y 3.2, size 0.4
  // and scale 1 it reaches 3.4.
  if (auto* text = o->get<stage::TextMesh>())
    if (text->enabled() && text->renderer_enabled && !text->text.empty())
      raise(o->position().y + text->size * std::fabs(o->lossy_scale().y) / 2);
  if (auto* box = o->get<stage::BoxCollider>())
    if (box->enabled()) {
      const Vec3 half{box->size.x / 2, box->size.y / 2, 0};
      const stage::Mat4 m = o->world_matrix();
      // All four corners go through the world matrix, since a turn or a negative scale can make
      // any of them the highest.
      for (float sx : {-1.0f, 1.0f})
        for (float sy : {-1.0f, 1.0f})
          raise(m.point(box->center + Vec3{sx * half.x, sy * half.y, 0}).y);
    }
  return top;
}

void check_banner(stage::testing::Harness& h, const std::vector<std::string>& exceptions,
                  std::vector<std::string>& faults) {
  stage::Camera* cam = stage::Camera::main(h.world());
  if (!cam) {
    faults.push_back("no main camera");
    return;
  }
  // Camera size is half the height in view. With the camera at y 0 and size 3.6, top is 3.6 and
  // the strip starts at 2.88.
  const float top = cam->object()->position().y + cam->size;
  const float strip = top - 0.2f * cam->size;  // the top tenth of the stage's height
  h.world().scene().for_each([&](Object* o) {
    if (!o->active_in_hierarchy() || excepted(exceptions, o->name())) return;
    // Objects parked far off the stage (templates) are never seen.
    if (o->position().y > top + 2 || o->position().y < -top - 2) return;
    // An object that only touches the strip's lower edge passes, as the comparison is strict.
    if (auto t = top_of(o); t && *t > strip)
      faults.push_back("'" + o->name() + "' reaches y " + std::to_string(*t) +
                       ", under the banner strip above y " + std::to_string(strip));
  });
}

void check_pulsing(stage::testing::Harness& h, const SceneRules& rules,
                   std::vector<std::string>& faults) {
  for (const std::string& name : rules.pulsing) {
    Object* o = h.find(name);
    if (!o) {
      faults.push_back("no pulsing object '" + name + "'");
      continue;
    }
    // A name without an exception must have scale 1. Only x and y are compared, with a small
    // tolerance for float rounding, and the scale is local, so a scaled parent does not count.
    auto e = rules.pulse_scale_exceptions.find(name);
    const float want = e == rules.pulse_scale_exceptions.end() ? 1.0f : e->second;
    const Vec3 s = o->local_scale();
    if (std::fabs(s.x - want) > 1e-4f || std::fabs(s.y - want) > 1e-4f)
      faults.push_back("'" + name + "' pulses but is authored at scale " + at(s) + ", not " +
                       std::to_string(want));
  }
}

// Slides one copy of the coin through the stand range for each sprite and customer and casts a ray
// at its middle. Blocked spots are counted, so a sprite and customer pair gives one line at most,
// naming the first blocker.
void check_coins(stage::testing::Harness& h, const CoinSpots& spots,
                 std::vector<std::string>& faults) {
  Object* prefab = h.find(spots.prefab);
  Object* holder = h.find(spots.holder);
  stage::Camera* cam = stage::Camera::main(h.world());
  if (!prefab || !holder || !cam) {
    faults.push_back("no '" + spots.prefab + "', '" + spots.holder + "' or camera");
    return;
  }
  // Every button as it is once its machine is ready: switched on, with its collider.
  h.world().scene().for_each([](Object* o) {
    if (auto* b = o->get<SpriteButton>()) b->set_enabled(true);
  });
  // Gives the buttons just switched on frames to run before any ray is cast.
  h.step(2);
  Object* coin = stage::instantiate(*prefab);
  coin->set_parent(holder);
  auto* renderer = coin->get<stage::SpriteRenderer>();
  if (!renderer || !coin->get<stage::BoxCollider>()) {
    faults.push_back("the coin template has no renderer or no collider");
    return;
  }
  // The template may keep its renderer off, so the copy's is switched on here.
  renderer->set_enabled(true);
  coin->add<SpriteButton>();  // as the level gives every coin
  for (const std::string& sprite : spots.sprites) {
    renderer->sprite = stage::load_sprite(sprite);
    // The collider is fitted again after each change of sprite, or the rays would test the
    // previous picture's size.
    coin->get<stage::BoxCollider>()->fit_to_sprite();
    for (size_t c = 0; c < spots.coin_dy.size(); ++c) {
      int blocked = 0;
      std::string first;
      // 50 steps make 51 spots, both ends included: from -2 to 2 they lie 0.08 apart.
      const int steps = 50;
      for (int i = 0; i <= steps; ++i) {
        const float x = spots.stand_min + (spots.stand_max - spots.stand_min) * i / steps;
        // The position is local to the holder, so the holder's own place and depth decide where
        // the coin lands in the world and what lies in front of it.
        coin->set_local_position({x, spots.customer_y + spots.coin_dy[c], 0});
        // A tap on the coin's middle, straight down the camera's view.
        const Vec3 p = coin->position();
        const Vec3 eye = cam->object()->position();
        stage::Ray ray{{p.x, p.y, eye.z}, {0, 0, 1}};
        auto hit = stage::physics::raycast(ray);
        if (hit && hit->collider->object() != coin) {
          if (blocked++ == 0)
            first = hit->collider->object()->name() + " at x " + std::to_string(x);
        }
      }
      if (blocked)
        faults.push_back("customer " + std::to_string(c + 1) + "'s coin " + sprite + " is under " +
                         first + " (" + std::to_string(blocked) + " of " +
                         std::to_string(steps + 1) + " stand spots)");
    }
  }
  stage::destroy(coin);
}

}  // namespace

std::vector<std::string> layout_faults(const SceneRules& rules) {
  std::vector<std::string> faults;
  {
    stage::testing::Harness h;
    // A scene given as text wins over the build index.
    const bool loaded =
        rules.scene_json.empty() ? h.load_scene(rules.scene) : h.load_scene_json(rules.scene_json);
    // The other checks need a loaded scene, so this fault is returned alone.
    if (!loaded) return {"scene " + std::to_string(rules.scene) + " does not load"};
    h.step();  // buttons take their colliders as the scene starts
    check_banner(h, rules.banner_exceptions, faults);
    check_pulsing(h, rules, faults);
    if (rules.coins) check_coins(h, *rules.coins, faults);
  }
  // Called even when rules.kitchen is empty; it loads what it needs from the rules, as no harness
  // is passed.
  for (std::string& f : kitchen_faults(rules)) faults.push_back(std::move(f));
  return faults;
}

// Reads the caller's harness as it stands, without loading or stepping, so the caller must first
// bring the scene to the moment to be checked.
std::vector<std::string> banner_faults(stage::testing::Harness& h,
                                       const std::vector<std::string>& exceptions) {
  std::vector<std::string> faults;
  check_banner(h, exceptions, faults);
  return faults;
}

}  // namespace layout_test
