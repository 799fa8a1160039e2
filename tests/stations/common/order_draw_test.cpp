// Every slot of every order bubble, at every station, shows each item it may show: the draws are
// looked at slot by slot over many seeds, so a slot that never shows one of its items (or keeps
// its template's look) is found even when the station's items all appear somewhere.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "frame/SceneIndex.h"
#include "stations/beach/Level2.h"
#include "stations/burger/Level1_SCript.h"
#include "stations/common/StationLevel.h"
#include "stations/desert/Level3.h"
#include "stations/iceland/Level5.h"
#include "stations/pizza/Level4.h"
#include "tests/stations/common/level_scene.h"

namespace {

using stage::Object;
using Items = std::set<std::string>;
// Slot name ("two-item 2 scoop 1") to the items it showed or may show.
using Slots = std::map<std::string, Items>;

std::string size_name(int a) {
  return a == 0 ? "one-item " : "two-item ";
}

Items names(const std::vector<stage::SpriteRef>& sprites, size_t n) {
  Items out;
  for (size_t i = 0; i < n && i < sprites.size(); ++i) out.insert(sprites[i]->name);
  return out;
}

// Stations whose ordered items are sprites drawn from the first `n` of the level's order_array
// (burger, pizza, ice land).
template <class Level>
void sprite_slots(const Level& lv, const Object* bubble, Slots& shown) {
  for (int g = 1; g < bubble->child_count(); ++g)
    shown[size_name(lv.a) + std::to_string(g)].insert(item::sprite_name(bubble->child(g)));
}
template <class Level>
Slots sprite_possible(const Level& lv, size_t one_item, size_t two_item) {
  return {{"one-item 1", names(lv.order_array, one_item)},
          {"two-item 1", names(lv.order_array, two_item)},
          {"two-item 2", names(lv.order_array, two_item)}};
}

// Stations whose ordered items show one of three kind objects (beach, desert): the kind, and
// the looks of the kinds that have them.
constexpr int kBottle = 1, kIceCream = 2;
template <class Level>
void kind_slots(const Level& lv, const Object* bubble, Slots& shown, bool bottles) {
  for (int g = 1; g < bubble->child_count(); ++g) {
    const std::string slot = size_name(lv.a) + std::to_string(g);
    const Object* ordered = bubble->child(g);
    for (int k = 0; k < 3; ++k) {
      const Object* kind = ordered->child(k);
      if (!kind->active_self()) continue;
      shown[slot].insert(std::to_string(k));
      if (k == kIceCream)
        for (int s = 1; s <= 2; ++s)
          shown[slot + " scoop " + std::to_string(s)].insert(item::sprite_name(kind->child(s)));
      if (k == kBottle && bottles) shown[slot + " bottle"].insert(item::sprite_name(kind));
    }
  }
}
Slots kind_possible(const std::vector<stage::SpriteRef>& flavours,
                    const std::vector<stage::SpriteRef>* bottle_looks) {
  Slots out;
  for (const char* slot : {"one-item 1", "two-item 1", "two-item 2"}) {
    const std::string s = slot;
    out[s] = {"0", "1", "2"};
    out[s + " scoop 1"] = out[s + " scoop 2"] = names(flavours, 4);
    if (bottle_looks) out[s + " bottle"] = names(*bottle_looks, 4);
  }
  return out;
}

struct Station {
  const char* name;
  int scene;
  const char* level_object;
  // Adds what the open order's slots show.
  std::function<void(const Object* level_object, const Object* bubble, Slots& shown)> look;
  std::function<Slots(const Object* level_object)> possible;
};

template <class Level>
const Level& as(const Object* o) {
  return *o->get<Level>();
}

const Station kStations[] = {
    {"burger", scene_index::kBurgerLevel, "Level1",
     [](const Object* o, const Object* b, Slots& s) { sprite_slots(as<Level1_SCript>(o), b, s); },
     [](const Object* o) { return sprite_possible(as<Level1_SCript>(o), 4, 3); }},
    {"beach", scene_index::kBeachLevel, "Level2",
     [](const Object* o, const Object* b, Slots& s) { kind_slots(as<Level2>(o), b, s, false); },
     [](const Object* o) { return kind_possible(as<Level2>(o).order_array, nullptr); }},
    {"desert", scene_index::kDesertLevel, "Level3",
     [](const Object* o, const Object* b, Slots& s) { kind_slots(as<Level3>(o), b, s, true); },
     [](const Object* o) {
       return kind_possible(as<Level3>(o).order_array, &as<Level3>(o).order_array1);
     }},
    {"pizza", scene_index::kPizzaLevel, "Level4",
     [](const Object* o, const Object* b, Slots& s) { sprite_slots(as<Level4>(o), b, s); },
     [](const Object* o) { return sprite_possible(as<Level4>(o), 3, 3); }},
    {"ice land", scene_index::kIceLevel, "Level5",
     [](const Object* o, const Object* b, Slots& s) { sprite_slots(as<Level5>(o), b, s); },
     [](const Object* o) { return sprite_possible(as<Level5>(o), 2, 2); }},
};

class OrderDraws : public station_test::LevelScene<StationLevel> {
 protected:
  OrderDraws() : LevelScene(scene_index::kBurgerLevel, "Level1") {}
};

TEST_F(OrderDraws, EachSlotOfEachBubbleShowsEachOfItsItemsOverTheSeeds) {
  for (const Station& s : kStations) {
    SCOPED_TRACE(s.name);
    scene_ = s.scene;
    level_object_ = s.level_object;
    Slots shown;
    Slots possible;
    for (uint64_t seed = 1; seed <= 600 && (possible.empty() || shown != possible); ++seed) {
      start(seed);
      if (HasFatalFailure()) return;
      ASSERT_TRUE(until_order());
      if (possible.empty()) possible = s.possible(level->object());
      s.look(level->object(), bubble(), shown);
    }
    ASSERT_FALSE(possible.empty());
    for (const auto& [slot, items] : possible) {
      auto it = shown.find(slot);
      EXPECT_EQ(it == shown.end() ? Items{} : it->second, items) << slot;
    }
    for (const auto& [slot, items] : shown) EXPECT_TRUE(possible.count(slot)) << slot;
  }
}

}  // namespace
