// The station selection as a child sees it once the buttons have flown in: the jumping
// decorations never cover a station, its lock or price, the heading or the balance, and
// nothing to read or press lies in the advert banner's strip.
#include <gtest/gtest.h>

#include "engine/stage.h"
#include "engine/testing/harness.h"
#include "tests/stations/common/scene_layout.h"

namespace {

using stage::Bounds;

bool overlap(const Bounds& a, const Bounds& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

std::optional<Bounds> bounds(stage::Object* o) {
  auto* r = o ? o->get<stage::SpriteRenderer>() : nullptr;
  return r ? r->bounds() : std::nullopt;
}

class SelectionLayout : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(h.load_scene(2));
    h.seconds(3);  // the last button lands 2.7 s after the start
  }
  // Everything the child reads or presses, by name.
  std::vector<std::pair<std::string, Bounds>> readable() {
    std::vector<std::pair<std::string, Bounds>> out;
    for (const char* name : {"Heading", "Coins_Panel"})
      out.push_back({name, *bounds(h.find(name))});
    for (const char* button :
         {"Pizza_Button", "Desert_Button", "Beach_Button", "Ice_Land_Button", "Burger_Button"}) {
      stage::Object* b = h.find(button);
      out.push_back({button, *bounds(b)});
      if (std::string(button) != "Burger_Button")
        out.push_back({std::string(button) + " lock", *bounds(b->child(0))});
    }
    for (const char* price : {"Pizza_Price", "Desert_Price", "Beach_Price", "Ice_Land_Price"})
      out.push_back({price, *bounds(h.find(price))});
    return out;
  }
  stage::testing::Harness h;
};

TEST_F(SelectionLayout, NoJumpingDecorationEverCoversWhatTheChildReadsOrPresses) {
  const char* decorations[] = {"Burger", "Coffee", "Juice", "PopCorn", "Pizza"};
  // Two seconds cover every decoration's whole jump, delays included.
  for (int frame = 0; frame < 120; ++frame, h.step()) {
    const auto targets = readable();
    for (const char* d : decorations) {
      const Bounds deco = *bounds(h.find(d));
      for (const auto& [name, box] : targets)
        ASSERT_FALSE(overlap(deco, box)) << d << " covers " << name << " at frame " << frame;
    }
  }
}

TEST_F(SelectionLayout, NothingToReadOrPressLiesInTheBannerStrip) {
  const float strip = 3.6f - 0.72f;
  for (const auto& [name, box] : readable()) EXPECT_LE(box.max.y, strip) << name;
  const auto faults = layout_test::banner_faults(h);
  EXPECT_TRUE(faults.empty()) << faults.front();
}

// The locks sit on their own station's picture, not on a neighbour's price.
TEST_F(SelectionLayout, LocksAndPricesAreClearOfEachOther) {
  const auto all = readable();
  for (const auto& [a, box_a] : all)
    for (const auto& [b, box_b] : all) {
      const bool lock_or_price_a =
          a.find("lock") != std::string::npos || a.find("Price") != std::string::npos;
      const bool lock_or_price_b =
          b.find("lock") != std::string::npos || b.find("Price") != std::string::npos;
      if (a < b && lock_or_price_a && lock_or_price_b) {
        EXPECT_FALSE(overlap(box_a, box_b)) << a << " and " << b;
      }
    }
}

}  // namespace
