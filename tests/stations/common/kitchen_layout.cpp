// The kitchen rules of the layout check: what a customer's bubble may cover and what it must
// not, faces and eyes clear of the bubble and the machines, and touch areas a finger can take.
#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

#include "engine/input/box_collider.h"
#include "engine/input/camera.h"
#include "engine/input/physics.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite_renderer.h"
#include "engine/testing/harness.h"
#include "frame/SpriteButton.h"
#include "stations/common/DragFrame.h"
#include "stations/common/StationLevel.h"
#include "tests/stations/common/scene_layout.h"
#include "tests/stations/common/sprite_cover.h"

namespace layout_test {
namespace {

using stage::DrawItem;
using stage::Object;
using stage::Vec3;

constexpr int kStandSteps = 50;  // 51 stand spots per customer
constexpr float kOffStageX = 10;

std::string num(float v) {
  std::ostringstream s;
  s << std::round(v * 100) / 100;
  return s.str();
}

// Faults found over many cases, each told once with how often it happened and its first case.
class Tally {
 public:
  void add(const std::string& fault, const std::string& example) {
    auto [it, added] = found_.try_emplace(fault, 0, example);
    if (added) order_.push_back(fault);
    ++it->second.first;
  }
  void into(std::vector<std::string>& faults) const {
    for (const std::string& f : order_) {
      const auto& [count, example] = found_.at(f);
      faults.push_back(f + " (" + std::to_string(count) + " cases, first " + example + ")");
    }
  }

 private:
  std::map<std::string, std::pair<int, std::string>> found_;
  std::vector<std::string> order_;
};

bool within(const Object* o, const Object* root) {
  for (; o; o = o->parent())
    if (o == root) return true;
  return false;
}

// Whether the sprite draws over p: p strictly inside its turned and scaled rectangle. A
// see-through sprite (a hidden topping) draws nothing.
bool draws_at(const DrawItem& d, const Vec3& p) {
  if (!d.sprite || d.sprite->color.a < 0.02f) return false;
  Vec3 c[4];
  stage::sprite_corners(*d.sprite->sprite, c);
  for (Vec3& v : c) v = d.transform.point(v);
  int left = 0, right = 0;
  for (int i = 0; i < 4; ++i) {
    const Vec3 a = c[i], b = c[(i + 1) % 4];
    const float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    if (cross > 1e-6f)
      ++left;
    else if (cross < -1e-6f)
      ++right;
  }
  return left == 4 || right == 4;
}

// The object whose sprite is drawn last over p, among those `counts` accepts.
template <class F>
const Object* top_at(const std::vector<DrawItem>& list, const Vec3& p, F counts) {
  for (auto it = list.rbegin(); it != list.rend(); ++it)
    if (counts(it->sprite ? it->sprite->object() : nullptr) && draws_at(*it, p))
      return it->sprite->object();
  return nullptr;
}

std::optional<Vec3> middle(const Object* o) {
  auto* r = o ? o->get<stage::SpriteRenderer>() : nullptr;
  if (!r || !r->enabled() || !r->sprite) return std::nullopt;
  auto b = r->bounds();
  if (!b) return std::nullopt;
  return b->center();
}

Object* find_any(stage::testing::Harness& h, const std::string& name) {
  Object* found = nullptr;
  h.world().scene().for_each([&](Object* o) {
    if (!found && o->name() == name) found = o;
  });
  return found;
}

bool on_stage(const Object* o) {
  const Vec3 p = o->position();
  return std::fabs(p.x) < 8 && std::fabs(p.y) < 5;
}

// What an ordered item draws: its own sprite, or (kind bubbles) its shown kind object.
Object* drawn_part(Object* item) {
  if (middle(item)) return item;
  for (int i = 0; i < item->child_count(); ++i)
    if (item->child(i)->active_self() && middle(item->child(i))) return item->child(i);
  return nullptr;
}

// The kinds an ordered item can show: 1 for an item that is a sprite, else one per kind object.
int kinds_of(const Object* bubble) {
  int kinds = 1;
  for (int g = 1; g < bubble->child_count(); ++g) {
    const Object* item = bubble->child(g);
    if (!item->get<stage::SpriteRenderer>()) kinds = std::max(kinds, item->child_count());
  }
  return kinds;
}

void show_kind(Object* bubble, int k) {
  for (int g = 1; g < bubble->child_count(); ++g) {
    Object* item = bubble->child(g);
    if (item->get<stage::SpriteRenderer>()) continue;
    for (int i = 0; i < item->child_count(); ++i) item->child(i)->set_active(i == k);
  }
}

struct Customers {
  std::vector<Object*> all;
  bool ok = true;
};

Customers customers_of(stage::testing::Harness& h, const KitchenSpots& k,
                       std::vector<std::string>& faults) {
  Customers c;
  for (size_t i = 0; i < k.bubble_offset.size(); ++i) {
    Object* o = h.find("Character" + std::to_string(i + 1));
    if (!o) {
      faults.push_back("no customer 'Character" + std::to_string(i + 1) + "'");
      c.ok = false;
    }
    c.all.push_back(o);
  }
  return c;
}

// The face a customer shows: the end of its first-child line (eyes and lips, cap and face).
const Object* face_of(const Object* customer) {
  const Object* face = customer;
  while (face->child_count() > 0 && middle(face->child(0))) face = face->child(0);
  return face;
}

// Every renderer a customer shows its face with: those under its child 0 (eyes and lips, cap
// and face).
std::vector<const stage::SpriteRenderer*> face_renderers(const Object* customer) {
  std::vector<const stage::SpriteRenderer*> out;
  if (customer->child_count() == 0) return out;
  auto add = [&](const Object* o, auto& self) -> void {
    if (!o->active_self()) return;
    if (auto* r = o->get<stage::SpriteRenderer>(); r && r->enabled() && r->sprite) out.push_back(r);
    for (int i = 0; i < o->child_count(); ++i) self(o->child(i), self);
  };
  add(customer->child(0), add);
  return out;
}

const DrawItem* item_of(const std::vector<DrawItem>& list, const stage::SpriteRenderer* r) {
  for (const DrawItem& d : list)
    if (d.sprite == r) return &d;
  return nullptr;
}

// What a bubble's own picture must be drawn above wherever they overlap: the supplies resting
// in the kitchen, and coin rewards, which stay where they landed until they are tapped while
// the next customer's bubble opens. A coin of every sprite for every customer's landing row,
// moved along its row under each bubble.
struct BelowBubbles {
  std::vector<Object*> supplies;
  struct Coin {
    Object* coin;
    int row;  // the customer whose coin it is
    std::string sprite;
  };
  std::vector<Coin> coins;
  const CoinSpots* spots = nullptr;
  Object* holder = nullptr;

  bool is_coin(const Object* o) const {
    return std::any_of(coins.begin(), coins.end(),
                       [&](const Coin& c) { return within(o, c.coin); });
  }
  // Lays the coins along their rows at the left edge, the middle and the right edge of the
  // bubble's picture, as near as the stand range lets them land.
  void lay_under(const stage::Bounds& picture) const {
    if (coins.empty()) return;
    const float from = holder->position().x;
    const float xs[] = {picture.min.x, picture.center().x, picture.max.x};
    for (size_t i = 0; i < coins.size(); ++i) {
      const float x = std::clamp(xs[i % 3] - from, spots->stand_min, spots->stand_max);
      coins[i].coin->set_local_position({x, spots->customer_y + spots->coin_dy[coins[i].row], 0});
    }
  }
};

// Copies of the coin template, one per sprite, customer row and place along the bubble.
void make_coins(stage::testing::Harness& h, const CoinSpots& spots, BelowBubbles& below,
                std::vector<std::string>& faults) {
  Object* prefab = h.find(spots.prefab);
  below.holder = h.find(spots.holder);
  below.spots = &spots;
  if (!prefab || !below.holder) {
    faults.push_back("no '" + spots.prefab + "' or '" + spots.holder + "'");
    return;
  }
  for (size_t row = 0; row < spots.coin_dy.size(); ++row)
    for (const std::string& sprite : spots.sprites)
      for (int place = 0; place < 3; ++place) {
        Object* coin = stage::instantiate(*prefab);
        coin->set_parent(below.holder);
        if (auto* r = coin->get<stage::SpriteRenderer>()) {
          r->sprite = stage::load_sprite(sprite);
          r->set_enabled(true);
        }
        below.coins.push_back({coin, static_cast<int>(row), sprite});
      }
}

struct Watch {
  std::vector<Object*> targets;  // buttons or drop zones a bubble must not hide
  bool items = true;             // the ordered items are never under anything
  bool faces = true;             // nor the faces, nor the eyes (with a cover)
  const BelowBubbles* below = nullptr;
  SpriteCover* cover = nullptr;  // where sprites really show, for the eyes and the bubble
};

// Whether the customer's eyes are in sight: at every point of each eye, nothing but the
// customer's own face and body is drawn over it (not its bubble, not the kitchen).
void check_eyes(const std::vector<DrawItem>& list, Object* customer, const Object* bubble,
                const std::string& who, const std::string& shape, const std::string& at,
                const BelowBubbles* below, SpriteCover& cover, Tally& tally) {
  bool seen = false;
  for (const stage::SpriteRenderer* face : face_renderers(customer)) {
    const DrawItem* drawn = item_of(list, face);
    if (!drawn) continue;
    const auto eyes = cover.eye_samples(*face, drawn->transform);
    if (eyes.empty()) continue;
    seen = true;
    for (size_t e = 0; e < eyes.size(); ++e) {
      const std::string eye = who + "'s " + (e == 0 ? "left" : "right") + " eye";
      bool told = false;
      for (auto it = list.rbegin(); it != list.rend() && &*it != drawn && !told; ++it) {
        const Object* o = it->sprite ? it->sprite->object() : nullptr;
        auto over = [&](const Vec3& p) { return draws_at(*it, p); };
        if (!o || std::none_of(eyes[e].begin(), eyes[e].end(), over) ||
            (within(o, customer) && !within(o, bubble)) || (below && below->is_coin(o)))
          continue;
        for (const Vec3& p : eyes[e])
          if (draws_at(*it, p) && cover.covers(*it->sprite, it->transform, p)) {
            tally.add(within(o, bubble) ? eye + " is under its bubble " + shape
                                        : eye + " is under '" + o->name() + "'",
                      at);
            told = true;
            break;
          }
      }
    }
  }
  if (!seen) tally.add(who + " shows no eyes (a mirrored pair of ellipses in a face sprite)", at);
}

// Whether the bubble's own picture is drawn above the resting supplies and the coins wherever
// they overlap: only a held item and its shown drop zone may be drawn over a bubble.
void check_bubble_picture(const std::vector<DrawItem>& list, const Object* bubble,
                          const BelowBubbles& below, const std::string& who,
                          const std::string& shape, const std::string& at, SpriteCover& cover,
                          Tally& tally) {
  auto* own = bubble->get<stage::SpriteRenderer>();
  const DrawItem* drawn = own ? item_of(list, own) : nullptr;
  if (!drawn) return;
  const auto picture = cover.picture_samples(*own, drawn->transform, 16, 12);
  const auto box = own->bounds();
  std::vector<std::string> told;  // once per spot, however many of its coins are over it
  for (auto it = list.rbegin(); it != list.rend() && &*it != drawn; ++it) {
    const Object* o = it->sprite ? it->sprite->object() : nullptr;
    const auto b = it->sprite ? it->sprite->bounds() : std::nullopt;
    if (!o || !b || !box || b->max.x <= box->min.x || box->max.x <= b->min.x ||
        b->max.y <= box->min.y || box->max.y <= b->min.y)
      continue;  // nowhere near the bubble
    std::string what;
    for (const auto& c : below.coins)
      if (within(o, c.coin)) what = "customer " + std::to_string(c.row + 1) + "'s coin " + c.sprite;
    for (const Object* supply : below.supplies)
      if (what.empty() && within(o, supply)) what = "'" + o->name() + "'";
    if (what.empty() || std::find(told.begin(), told.end(), what) != told.end()) continue;
    for (const Vec3& p : picture)
      if (draws_at(*it, p) && cover.covers(*it->sprite, it->transform, p)) {
        tally.add(what + " is drawn over " + who + "'s bubble " + shape, at);
        told.push_back(what);
        break;
      }
  }
}

// Puts every customer at every stand spot with every bubble shape and kind, and tallies what
// the bubble hides or what hides the order and the face.
void check_stands(stage::testing::Harness& h, const KitchenSpots& k, const Customers& people,
                  const Watch& watch, Tally& tally) {
  Object* templates = find_any(h, k.templates);
  if (!templates) {
    tally.add("no bubble templates '" + k.templates + "'", "-");
    return;
  }
  for (size_t c = 0; c < people.all.size(); ++c) {
    Object* customer = people.all[c];
    for (Object* other : people.all) {
      Vec3 p = other->position();
      other->set_position({kOffStageX, p.y, p.z});
    }
    const std::string who = "customer " + std::to_string(c + 1);
    for (int t = 0; t < templates->child_count(); ++t) {
      Object* bubble = stage::instantiate(*templates->child(t));
      bubble->set_parent(customer);
      bubble->set_local_position({k.bubble_offset[c].first, k.bubble_offset[c].second, 0});
      bubble->set_active(true);
      const int kinds = kinds_of(bubble);
      for (int kind = 0; kind < kinds; ++kind) {
        show_kind(bubble, kind);
        for (int i = 0; i <= kStandSteps; ++i) {
          const float x = k.stand_min + (k.stand_max - k.stand_min) * i / kStandSteps;
          const Vec3 p = customer->position();
          customer->set_position({x, p.y, p.z});
          const std::string at = "x " + num(x);
          const std::string shape = templates->child(t)->name();
          if (watch.below)
            if (auto b = bubble->get<stage::SpriteRenderer>()->bounds()) watch.below->lay_under(*b);
          const auto list = stage::draw_list(h.world());
          // Coins are looked at only against the bubble's picture.
          auto any = [&](const Object* o) { return !watch.below || !watch.below->is_coin(o); };
          if (watch.items)
            for (int g = 1; g < bubble->child_count(); ++g) {
              Object* part = drawn_part(bubble->child(g));
              if (!part) continue;
              const Object* top = top_at(list, *middle(part), any);
              if (top && !within(top, part))
                tally.add(who + "'s ordered '" + part->name() + "' (" +
                              templates->child(t)->name() + " item " + std::to_string(g) +
                              ") is drawn under '" + top->name() + "'",
                          at);
            }
          for (Object* target : watch.targets) {
            auto mid = middle(target);
            if (!mid || !target->active_in_hierarchy()) continue;
            const Object* top = top_at(list, *mid, [&](const Object* o) {
              return within(o, bubble) || within(o, target);
            });
            if (top && within(top, bubble))
              tally.add("'" + target->name() + "' is under " + who + "'s bubble " +
                            templates->child(t)->name(),
                        at);
          }
          if (watch.faces && t == 0 && kind == 0) {
            const Object* face = face_of(customer);
            if (auto mid = middle(face)) {
              const Object* top = top_at(list, *mid, any);
              if (top && !within(top, customer))
                tally.add(who + "'s face is under '" + top->name() + "'", at);
            }
          }
          if (watch.faces && watch.cover)
            check_eyes(list, customer, bubble, who, shape, at, watch.below, *watch.cover, tally);
          if (watch.below && watch.cover)
            check_bubble_picture(list, bubble, *watch.below, who, shape, at, *watch.cover, tally);
        }
      }
      bubble->set_active(false);  // out of the picture now; gone when the frame ends
      stage::destroy(bubble);
    }
  }
}

std::vector<Object*> buttons_of(stage::testing::Harness& h) {
  std::vector<Object*> out;
  h.world().scene().for_each([&](Object* o) {
    if (o->active_in_hierarchy() && o->get<SpriteButton>() && middle(o) && on_stage(o) &&
        o->name().rfind("Character", 0) != 0)
      out.push_back(o);
  });
  return out;
}

// The items the child may take, as they rest in the kitchen: those the level makes draggable
// at some moment and those draggable now, once the machines have made their supplies.
std::vector<Object*> resting_supplies(stage::testing::Harness& h, const KitchenSpots& k) {
  std::vector<Object*> out;
  for (const std::string& name : k.draggable)
    if (Object* o = h.find(name)) out.push_back(o);
  h.world().scene().for_each([&](Object* o) {
    if (o->active_in_hierarchy() && o->get<DragFrame>() && on_stage(o) &&
        o->name().rfind("Character", 0) != 0 && std::find(out.begin(), out.end(), o) == out.end())
      out.push_back(o);
  });
  return out;
}

void check_drop_zones(stage::testing::Harness& h, const KitchenSpots& k, const Customers& people,
                      std::vector<std::string>& faults) {
  auto* level = stage::find_object_of_type<StationLevel>();
  for (const auto& dz : k.drop_zones) {
    if (dz.held.empty()) continue;
    Object* item = h.find(dz.held);
    Object* zone = find_any(h, dz.zone);
    if (!item || !zone || !level) {
      faults.push_back("no item '" + dz.held + "', drop zone '" + dz.zone + "' or level");
      continue;
    }
    level->drag(item->ref());
    h.step();
    h.press(dz.held);
    if (!zone->active_in_hierarchy() || !middle(zone)) {
      faults.push_back("'" + dz.zone + "' is not shown while '" + dz.held + "' is held");
    } else {
      Tally tally;
      check_stands(h, k, people, Watch{{zone}, false, false}, tally);
      tally.into(faults);
    }
    h.release();
    h.step();
  }
}

// What an item shows: its own sprite and every visible sprite it carries (a bowl's fruit).
std::optional<stage::Bounds> picture_of(const Object* o) {
  std::optional<stage::Bounds> pic;
  auto add = [&](const Object* part, auto& self) -> void {
    if (!part->active_self()) return;
    auto* r = part->get<stage::SpriteRenderer>();
    if (r && r->enabled() && r->sprite && r->color.a >= 0.02f)
      if (auto b = r->bounds()) {
        if (!pic) pic = *b;
        pic->min = {std::min(pic->min.x, b->min.x), std::min(pic->min.y, b->min.y), 0};
        pic->max = {std::max(pic->max.x, b->max.x), std::max(pic->max.y, b->max.y), 0};
      }
    for (int i = 0; i < part->child_count(); ++i) self(part->child(i), self);
  };
  add(o, add);
  return pic;
}

// Every button and every item to drag: a tap anywhere on its picture reaches it, and it is at
// least a finger wide each way.
// `draggable` items are made draggable first; `all_buttons` switches every button on as it is
// once its machine is ready, with its collider.
void check_touch_areas(stage::testing::Harness& h, const KitchenSpots& k,
                       const std::vector<std::string>& draggable, bool all_buttons,
                       std::vector<std::string>& faults) {
  auto* level = stage::find_object_of_type<StationLevel>();
  for (const std::string& name : draggable) {
    Object* o = h.find(name);
    if (!o || !level) {
      faults.push_back("no draggable '" + name + "'");
      continue;
    }
    level->drag(o->ref());  // adds nothing where the level gave one already
  }
  if (all_buttons)
    h.world().scene().for_each([](Object* o) {
      if (auto* b = o->get<SpriteButton>()) b->set_enabled(true);
    });
  h.step(2);  // a button switched on takes its collider as it starts
  const float eye = stage::Camera::main(h.world())->object()->position().z;
  h.world().scene().for_each([&](Object* o) {
    auto* box = o->get<stage::BoxCollider>();
    if (!o->active_in_hierarchy() || !box || !box->enabled() || !on_stage(o)) return;
    if (!o->get<SpriteButton>() && !o->get<DragFrame>()) return;
    auto pic = picture_of(o);
    if (!pic) return;
    // Taps at the middle and near each corner and edge of the picture.
    std::string missed;
    for (float fx : {0.1f, 0.5f, 0.9f})
      for (float fy : {0.1f, 0.5f, 0.9f}) {
        const Vec3 p{pic->min.x + fx * (pic->max.x - pic->min.x),
                     pic->min.y + fy * (pic->max.y - pic->min.y), eye};
        auto hit = stage::physics::raycast(stage::Ray{p, {0, 0, 1}});
        if (missed.empty() && (!hit || hit->collider->object() != o)) {
          std::ostringstream at;
          at << "(" << num(p.x) << ", " << num(p.y) << ") reaches ";
          if (hit)
            at << "'" << hit->collider->object()->name() << "'";
          else
            at << "nothing";
          missed = at.str();
        }
      }
    auto add = [&](const std::string& f) {
      if (std::find(faults.begin(), faults.end(), f) == faults.end()) faults.push_back(f);
    };
    if (!missed.empty())
      add("'" + o->name() + "' is not taken all over its picture: a tap at " + missed);
    const stage::Mat4 m = o->world_matrix();
    const float w = m.vector({box->size.x, 0, 0}).length();
    const float hgt = m.vector({0, box->size.y, 0}).length();
    if (std::min(w, hgt) < k.min_size - 1e-3f)
      add("'" + o->name() + "' is " + num(w) + " x " + num(hgt) + " across, less than " +
          num(k.min_size));
  });
}

// Waits for the customer on its way in to open its order, then takes that order away, so that
// only the bubbles the check puts up stand, and no customer comes while it looks.
void settle(stage::testing::Harness& h) {
  auto* level = stage::find_object_of_type<StationLevel>();
  if (!level) return;
  for (int i = 0; i < 5 * 60 && !level->helper; ++i) h.step();
  level->helper = false;
  h.world().scene().for_each([](Object* o) {
    if (o->name().rfind("Character", 0) == 0 && o->child_count() > 1 && o->active_self()) {
      o->child(1)->set_active(false);
      stage::destroy(o->child(1));
    }
  });
  h.step();
}

}  // namespace

std::vector<std::string> kitchen_faults(const SceneRules& rules) {
  std::vector<std::string> faults;
  if (!rules.kitchen) return faults;
  const KitchenSpots& k = *rules.kitchen;
  stage::testing::Harness h;
  const bool loaded =
      rules.scene_json.empty() ? h.load_scene(rules.scene) : h.load_scene_json(rules.scene_json);
  if (!loaded) return {"scene " + std::to_string(rules.scene) + " does not load"};
  h.step();
  // A button switched off as the scene starts shows that it cannot be pressed yet: greyed, and
  // on its idle picture, since nothing runs.
  h.world().scene().for_each([&](Object* o) {
    auto* b = o->get<SpriteButton>();
    auto* r = o->get<stage::SpriteRenderer>();
    if (!b || b->enabled() || !r || !o->active_in_hierarchy()) return;
    if (r->sprite && r->sprite == stage::load_sprite(k.running_picture))
      faults.push_back("'" + o->name() + "' starts switched off but shows " + k.running_picture +
                       ", its running picture");
    if (!r->greyed) faults.push_back("'" + o->name() + "' starts switched off in full colour");
  });
  // Everything to take as the kitchen opens, then once its machines have made their supplies.
  settle(h);
  check_touch_areas(h, k, k.draggable, false, faults);
  if (k.prepare) k.prepare(h);  // no customer comes meanwhile: settle closed the cycle
  check_touch_areas(h, k, {}, true, faults);
  Customers people = customers_of(h, k, faults);
  if (!people.ok) return faults;
  Tally tally;
  Watch watch{buttons_of(h), true, true};
  BelowBubbles below;
  below.supplies = resting_supplies(h, k);
  if (rules.coins) make_coins(h, *rules.coins, below, faults);
  watch.below = &below;
  SpriteCover cover;
  watch.cover = &cover;
  for (const auto& dz : k.drop_zones)
    if (dz.held.empty()) {  // a drop zone always in sight
      if (Object* zone = find_any(h, dz.zone))
        watch.targets.push_back(zone);
      else
        faults.push_back("no drop zone '" + dz.zone + "'");
    }
  check_stands(h, k, people, watch, tally);
  tally.into(faults);
  for (const auto& c : below.coins) {
    c.coin->set_active(false);
    stage::destroy(c.coin);
  }
  h.step();  // the bubbles and coins made for the check are gone
  check_drop_zones(h, k, people, faults);
  return faults;
}

}  // namespace layout_test
