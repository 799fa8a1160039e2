// What the five tutorials show a child, played step by step on their real scenes: each item
// carried to the customer arrives over the bubble and lands on the picture of that item in it;
// the bubble holds all it shows, over the kitchen and below the banner strip; each object the
// demonstration puts back starts where it is put back; the closing pop-up is drawn over a
// switched-off Skip; and what the hand presses is in full colour.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/sprite_renderer.h"
#include "engine/testing/harness.h"
#include "frame/SceneIndex.h"
#include "stations/common/TutorialLevel.h"

namespace {

using scene_index::tutorial_of;
using stage::Object;
using stage::Vec3;

constexpr int kBurger = tutorial_of(scene_index::kBurgerLevel);
constexpr int kBeach = tutorial_of(scene_index::kBeachLevel);
constexpr int kDesert = tutorial_of(scene_index::kDesertLevel);
constexpr int kPizza = tutorial_of(scene_index::kPizzaLevel);
constexpr int kIce = tutorial_of(scene_index::kIceLevel);

std::string at(const Vec3& p) {
  std::ostringstream s;
  s << "(" << p.x << ", " << p.y << ")";
  return s.str();
}

// A tutorial scene with its prompt up, its demonstration played by the yes message.
class Demonstration {
 public:
  explicit Demonstration(int scene) {
    loaded_ = h.load_scene(scene);
    if (!loaded_) return;
    h.seconds(0.6);  // the prompt is up
    tutorial_ = h.find("Tutorial");
    if (!tutorial_) return;
    if (auto* t = tutorial_->get<TutorialLevel>()) {
      for (const TutorialStep& s : t->steps()) {
        starts_.push_back(starts_.empty() ? 0 : starts_.back() + waits_.back());
        waits_.push_back(s.wait);
      }
    }
  }
  bool ready() const { return loaded_ && !starts_.empty(); }
  // The station's tapping hand, shown or not.
  Object* hand() {
    auto* t = tutorial_ ? tutorial_->get<TutorialLevel>() : nullptr;
    Object* found = nullptr;
    h.world().scene().for_each([&](Object* o) {
      if (t && !found && o->name() == t->tapping_hand().name) found = o;
    });
    return found;
  }
  void play() {
    stage::send(tutorial_, "yes_btn");  // step 0 runs in this frame
    played_ = h.world().clock().time;
  }
  // Steps frames until this long after the yes message.
  void until(double since_yes) { h.seconds(played_ + since_yes - h.world().clock().time); }
  float start_of(int step) const { return starts_.at(step); }
  float end_of(int step) const { return starts_.at(step) + waits_.at(step); }
  int step_count() const { return static_cast<int>(starts_.size()); }

  stage::testing::Harness h;

 private:
  bool loaded_ = false;
  Object* tutorial_ = nullptr;
  std::vector<float> starts_, waits_;
  double played_ = 0;
};

std::optional<stage::Bounds> picture_of(Object* o) {
  auto* r = o ? o->get<stage::SpriteRenderer>() : nullptr;
  if (!r || !r->sprite) return std::nullopt;
  return r->bounds();
}

// The bubble's body: the largest shape its picture is drawn with (not its tail), as a world box.
std::optional<stage::Bounds> body_of(Object* o) {
  auto* r = o ? o->get<stage::SpriteRenderer>() : nullptr;
  if (!r || !r->sprite) return std::nullopt;
  const stage::Sprite& s = *r->sprite;
  std::optional<stage::Bounds> body;
  float largest = 0;
  for (const auto& layer : s.layers) {
    if (!layer.contains("shape") || !layer.contains("size")) continue;
    const float w = layer["size"][0], h = layer["size"][1];
    if (w * h < largest) continue;  // of equal shapes, the last drawn: the body over its shadow
    largest = w * h;
    const float ox = layer.contains("offset") ? layer["offset"][0].get<float>() : 0;
    const float oy = layer.contains("offset") ? layer["offset"][1].get<float>() : 0;
    // Offsets are from the middle of the picture, which the pivot moves off the object's place.
    const float cx = (0.5f - s.pivot.x) * s.size.x + ox, cy = (0.5f - s.pivot.y) * s.size.y + oy;
    const Vec3 corners[4] = {{cx - w / 2, cy - h / 2, 0},
                             {cx + w / 2, cy - h / 2, 0},
                             {cx - w / 2, cy + h / 2, 0},
                             {cx + w / 2, cy + h / 2, 0}};
    body = stage::transformed_box(o->world_matrix(), corners, 4);
  }
  return body;
}

// Where a renderer comes in the frame's drawing order; -1 when it is not drawn.
int drawn_at(const std::vector<stage::DrawItem>& list, const stage::SpriteRenderer* r) {
  const auto it = std::find_if(list.begin(), list.end(),
                               [&](const stage::DrawItem& i) { return r && i.sprite == r; });
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

bool inside(const Object* o, const Object* root) {
  for (; o; o = o->parent())
    if (o == root) return true;
  return false;
}

// The first and the last place in the drawing order of the pictures of an object and its
// children; {-1, -1} when none is drawn.
std::pair<int, int> drawn_span(const std::vector<stage::DrawItem>& list, const Object* root) {
  std::pair<int, int> span{-1, -1};
  for (int i = 0; i < static_cast<int>(list.size()); ++i) {
    if (!list[i].sprite || !inside(list[i].sprite->object(), root)) continue;
    if (span.first < 0) span.first = i;
    span.second = i;
  }
  return span;
}

// A step that carries an item onto the order: the carried object's move ends at the target,
// which must lie on the ordered item's picture and on no other ordered item's, and the carried
// item arrives drawn over the bubble.
struct Serve {
  int scene;
  int step;             // the step whose move carries the item to the bubble
  const char* carried;  // the object that moves
  float x, y;           // where its move ends
  const char* ordered;  // the ordered item it serves
};

// The bubble's ordered items of each scene, by name.
std::vector<std::string> ordered_items(int scene) {
  switch (scene) {
    case kBurger:
      return {"Burger", "Shawarma"};
    case kBeach:
      return {"PopCorn_Order", "Juice_Order", "Ice_Order"};
    case kDesert:
      return {"Order_No1_2", "Order_No1_3", "Order_No1_0"};
    case kPizza:
      return {"Order_Pizza", "Order_Cola", "Order_Nachos"};
    case kIce:
      return {"Order_No2", "Order_No1"};
  }
  return {};
}

TEST(TutorialDemonstration, EachCarriedItemLandsOnThePictureOfTheItemItServes) {
  const Serve serves[] = {
      {kBurger, 25, "Hand1_Burger", -1.11f, 1.48f, "Burger"},
      {kBurger, 32, "Hand1_Ready", -1.17f, 1.05f, "Shawarma"},
      {kBeach, 18, "Glass1", 0.03f, 1.2f, "Ice_Order"},
      {kBeach, 32, "Glass", 0.49f, 1.98f, "Juice_Order"},
      {kBeach, 42, "PopCorn", -0.04f, 2.19f, "PopCorn_Order"},
      {kDesert, 20, "Glass1", -0.9f, 1.19f, "Order_No1_2"},
      {kDesert, 24, "Juice1", -0.35f, 2.18f, "Order_No1_3"},
      {kDesert, 32, "Glass", -0.98f, 2.35f, "Order_No1_0"},
      {kPizza, 37, "Oven_Pizza", -0.09f, 2.51f, "Order_Pizza"},
      {kPizza, 47, "Coke", 0.18f, 2.11f, "Order_Cola"},
      {kPizza, 51, "Oven_Nachoz", 0.1f, 1.63f, "Order_Nachos"},
      {kIce, 26, "Coffe1_Cup", -0.33f, 1.52f, "Order_No2"},
      {kIce, 53, "Coffe2_Cup", -0.35f, 2.37f, "Order_No1"},
  };
  for (const Serve& s : serves) {
    SCOPED_TRACE("scene " + std::to_string(s.scene) + ", step " + std::to_string(s.step) + ", " +
                 s.carried + " onto " + s.ordered);
    Demonstration d(s.scene);
    ASSERT_TRUE(d.ready());
    d.play();
    d.until(d.end_of(s.step) - 0.1);  // near the end of the move; the serve comes next
    // Frame by frame until the serve takes the carried object away: where it ended (the serve
    // may come in the frame of the move's last step) and the bubble's pictures as they stood.
    const std::vector<std::string> items = ordered_items(s.scene);
    Vec3 last;
    std::vector<std::optional<stage::Bounds>> pictures(items.size());
    int frames = 0;
    bool drawn_above = false;  // the carried item over the bubble and the item it serves
    for (Object* carried; frames < 30 && (carried = d.h.find(s.carried)); ++frames) {
      last = carried->position();
      const auto list = stage::draw_list(d.h.world());
      Object* ordered = d.h.find(s.ordered);
      const int under =
          ordered ? std::max(drawn_span(list, ordered).second,
                             drawn_at(list, ordered->parent()->get<stage::SpriteRenderer>()))
                  : -1;
      drawn_above = under >= 0 && drawn_span(list, carried).first > under;
      for (size_t i = 0; i < items.size(); ++i) pictures[i] = picture_of(d.h.find(items[i]));
      d.h.step();
    }
    ASSERT_GT(frames, 0) << s.carried << " is not there";
    EXPECT_LT(std::hypot(last.x - s.x, last.y - s.y), 0.15f)
        << s.carried << " ends at " << at(last) << ", not at its target";
    EXPECT_TRUE(drawn_above) << s.carried << " arrives under the bubble";
    const Vec3 target{s.x, s.y, 0};
    for (size_t i = 0; i < items.size(); ++i) {
      if (items[i] == s.ordered) {
        ASSERT_TRUE(pictures[i].has_value()) << s.ordered << " is not in the bubble";
        EXPECT_TRUE(pictures[i]->contains_strict(target))
            << at(target) << " is off the picture of " << s.ordered << ", " << at(pictures[i]->min)
            << " to " << at(pictures[i]->max);
      } else if (pictures[i]) {
        EXPECT_FALSE(pictures[i]->contains_strict(target))
            << at(target) << " lies on " << items[i] << " too";
      }
    }
  }
}

// The demo bubble, grown, holds all it shows (its patience bar at full length too), is drawn
// over the kitchen and stays below the banner strip.
TEST(TutorialDemonstration, TheDemoBubbleShowsAllItHoldsBelowTheBannerStrip) {
  struct Bubble {
    int scene;
    const char* customer;  // the bubble is its child 1
    const char* bar;       // its patience bar, none at the beach
    int grown;             // a step by which it has grown, before anything is carried
  };
  const Bubble bubbles[] = {{kBurger, "Character1", "Timer", 5},
                            {kBeach, "Character2", nullptr, 5},
                            {kDesert, "Character5", "Order_Bar2", 5},
                            {kPizza, "Character3", "Order_Bar2", 5},
                            {kIce, "Character1", "Order_Bar2", 5}};
  for (const Bubble& b : bubbles) {
    SCOPED_TRACE("scene " + std::to_string(b.scene));
    Demonstration d(b.scene);
    ASSERT_TRUE(d.ready());
    d.play();
    d.until(d.start_of(b.grown));
    Object* customer = d.h.find(b.customer);
    ASSERT_NE(customer, nullptr);
    Object* bubble = customer->child(1);
    if (b.bar) {
      Object* bar = d.h.find(b.bar);
      ASSERT_NE(bar, nullptr);
      bar->set_local_scale({1, 1, 1});
    }
    const auto outline = body_of(bubble);
    ASSERT_TRUE(outline.has_value());
    std::vector<Object*> parts = {bubble};
    while (!parts.empty()) {
      Object* o = parts.back();
      parts.pop_back();
      for (const auto& c : o->children()) parts.push_back(c.get());
      if (o == bubble) continue;
      const auto p = picture_of(o);
      if (!p) continue;
      EXPECT_TRUE(outline->min.x <= p->min.x && p->max.x <= outline->max.x &&
                  outline->min.y <= p->min.y && p->max.y <= outline->max.y)
          << o->name() << " reaches " << at(p->min) << " to " << at(p->max)
          << ", outside the bubble " << at(outline->min) << " to " << at(outline->max);
    }
    // Nothing but the bubble's own parts is drawn over the middle of an ordered item.
    const auto list = stage::draw_list(d.h.world());
    for (const std::string& name : ordered_items(b.scene)) {
      Object* item = d.h.find(name);
      ASSERT_NE(item, nullptr) << name;
      const auto* r = item->get<stage::SpriteRenderer>();
      const Vec3 middle = r->bounds()->center();
      for (int i = drawn_at(list, r) + 1; i < static_cast<int>(list.size()); ++i) {
        const stage::SpriteRenderer* over = list[i].sprite;
        if (!over || over->color.a <= 0 || inside(over->object(), bubble)) continue;
        const auto box = over->bounds();
        EXPECT_FALSE(box && box->contains_strict(middle))
            << name << " is hidden under " << over->object()->name();
      }
    }
    const float strip = 3.6f - 0.2f * 3.6f;  // the top tenth of the stage
    EXPECT_LT(outline->max.y, strip) << "the bubble reaches the banner strip";
  }
}

// A step that puts an object back: it must stand there from the start, or it jumps.
struct PutBack {
  int scene;
  int step;  // the step whose move puts it back
  const char* object;
  float x, y;
};

TEST(TutorialDemonstration, EachObjectPutBackStartsWhereItIsPutBack) {
  const PutBack put_backs[] = {
      {kBeach, 15, "Spoon", -0.51f, 0.49f},     {kBeach, 26, "Mango_Bowl", -4.11f, 0},
      {kDesert, 17, "Spoon", -0.55f, 0.47f},    {kIce, 11, "Coffee_Jar", 2.01f, -2.11f},
      {kIce, 17, "Water_Glass", 3.24f, -2.13f}, {kIce, 37, "Coffee_Jar1", -2.05f, -2.13f},
      {kIce, 44, "Milk", -3.02f, -2.1f},
  };
  for (const PutBack& p : put_backs) {
    SCOPED_TRACE("scene " + std::to_string(p.scene) + ", step " + std::to_string(p.step) + ", " +
                 p.object);
    Demonstration d(p.scene);
    ASSERT_TRUE(d.ready());
    Object* o = d.h.find(p.object);
    ASSERT_NE(o, nullptr);
    const Vec3 start = o->position();
    EXPECT_NEAR(start.x, p.x, 0.01f) << p.object << " starts at " << at(start);
    EXPECT_NEAR(start.y, p.y, 0.01f) << p.object << " starts at " << at(start);
    d.play();
    d.until(d.start_of(p.step) + 1.05);  // every put-back move lasts 1 s
    EXPECT_NEAR(o->position().x, p.x, 0.01f) << "put back at " << at(o->position());
    EXPECT_NEAR(o->position().y, p.y, 0.01f) << "put back at " << at(o->position());
  }
}

// The fruit bowl, carried to the juice machine and tilted at its pour spot where the tutorial
// pours, stays on the stage and below the advert banner all through the demonstration.
TEST(TutorialDemonstration, TheFruitBowlStaysBelowTheBannerWhileItPours) {
  struct Bowl {
    int scene;
    const char* name;
    float tilt;  // how far it turns to pour; the desert's bowl stands by and never pours
  };
  for (const Bowl& b : {Bowl{kBeach, "Mango_Bowl", 60}, Bowl{kDesert, "Fruit_Bowl", 0}}) {
    SCOPED_TRACE("scene " + std::to_string(b.scene));
    Demonstration d(b.scene);
    ASSERT_TRUE(d.ready());
    Object* bowl = d.h.find(b.name);
    ASSERT_NE(bowl, nullptr);
    ASSERT_GE(bowl->children().size(), 3u) << "its rim and two mangoes";
    d.play();
    float top = -100, left = 100, right = -100, turned = 0;
    const int frames = static_cast<int>(d.start_of(d.step_count() - 1) * 60);  // to the end
    for (int frame = 0; frame < frames; ++frame) {
      d.h.step();
      turned = std::max(turned, bowl->euler().z);
      for (Object* part : {bowl, bowl->child(0), bowl->child(1), bowl->child(2)}) {
        const auto p = picture_of(part);
        ASSERT_TRUE(p.has_value()) << part->name();
        top = std::max(top, p->max.y);
        left = std::min(left, p->min.x);
        right = std::max(right, p->max.x);
      }
    }
    EXPECT_NEAR(turned, b.tilt, 1);  // it did turn to pour, or stood still
    EXPECT_LT(top, 3.6f - 0.72f) << "the banner takes the top tenth of the stage";
    EXPECT_GT(left, -6.4f);
    EXPECT_LT(right, 6.4f);
  }
}

TEST(TutorialDemonstration, TheClosingPopUpIsDrawnOverTheSwitchedOffSkip) {
  for (int scene : {kBurger, kBeach, kDesert, kPizza, kIce}) {
    SCOPED_TRACE("scene " + std::to_string(scene));
    Demonstration d(scene);
    ASSERT_TRUE(d.ready());
    d.play();
    // The last step that waits shows the pop-up; Skip's button went off before it.
    int closing = d.step_count() - 1;
    while (closing > 0 && d.end_of(closing) == d.start_of(closing)) --closing;
    d.until(d.start_of(closing) + 0.1);
    const auto* skip = d.h.get<stage::SpriteRenderer>("Skip");
    ASSERT_NE(skip, nullptr);
    EXPECT_TRUE(skip->enabled()) << "Skip's picture stays";
    const auto list = stage::draw_list(d.h.world());
    auto place = [&](const char* name) {
      return drawn_at(list, d.h.get<stage::SpriteRenderer>(name));
    };
    const int skip_at = place("Skip");
    ASSERT_GE(skip_at, 0);
    for (const char* cover : {"Black_Bg", "Pop_up1"}) {
      ASSERT_GE(place(cover), 0) << cover << " is not drawn";
      EXPECT_LT(skip_at, place(cover)) << "Skip is drawn over " << cover;
    }
  }
}

// Whatever the tapping hand presses is drawn in full colour all the while it presses, as the
// level shows a control that takes a press: nothing under the hand is greyed.
TEST(TutorialDemonstration, WhatTheHandPressesIsInFullColour) {
  for (int scene : {kBurger, kBeach, kDesert, kPizza, kIce}) {
    SCOPED_TRACE("scene " + std::to_string(scene));
    Demonstration d(scene);
    ASSERT_TRUE(d.ready());
    const stage::ObjectRef hand = d.hand();
    ASSERT_TRUE(hand);
    const auto* hand_picture = hand->get<stage::SpriteRenderer>();
    d.play();
    int presses = 0;
    bool pressing = false;
    const int frames = static_cast<int>(d.start_of(d.step_count() - 1) * 60);  // to the end
    for (int frame = 0; frame < frames; ++frame) {
      d.h.step();
      if (!hand) break;  // gone with the tutorial scene, as the level loads
      const bool shown =
          hand->active_in_hierarchy() && hand_picture->enabled() && hand_picture->color.a >= 1;
      if (shown && !pressing) ++presses;
      pressing = shown;
      if (!shown) continue;
      const Vec3 tip = hand->position();
      for (const stage::DrawItem& item : stage::draw_list(d.h.world())) {
        const stage::SpriteRenderer* r = item.sprite;
        const auto box = r && r != hand_picture ? r->bounds() : std::nullopt;
        if (!box || tip.x <= box->min.x || tip.x >= box->max.x || tip.y <= box->min.y ||
            tip.y >= box->max.y)
          continue;
        EXPECT_FALSE(r->greyed) << "press " << presses << " at " << at(tip) << ": '"
                                << r->object()->name() << "' is greyed";
      }
    }
    EXPECT_GE(presses, 2) << "its machine or a bowl, and the demo coin";
  }
}

}  // namespace
