// Every machine control a child presses in a level, driven by pointer through its machine's
// cycle: in every frame it is drawn greyed exactly while its button is switched off and in full
// colour while it is on, and it shows the pictures its machine gives it, in their order. A
// control that starts switched off starts greyed, on its idle picture.
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/backend/sdl/game_fonts.h"
#include "engine/backend/sdl/screenshot.h"
#include "engine/render/sprite_renderer.h"
#include "engine/services/recording_ads_sdk.h"
#include "engine/services/services.h"
#include "engine/testing/harness.h"
#include "frame/Mediation.h"
#include "frame/SpriteButton.h"
#include "stations/common/ItemState.h"
#include "stations/common/StationLevel.h"

namespace {

using stage::Object;
using stage::Vec3;
using stage::testing::Harness;

constexpr const char* kIdle = "burger/getting ready";
constexpr const char* kRunning = "burger/ready";

// A level played by pointer, with only what the roads below need.
class Kitchen {
 public:
  explicit Kitchen(int scene) {
    h = std::make_unique<Harness>();
    h->world().services().install_ads(std::make_unique<stage::RecordingAdsSdk>());
    stage::create_object("Ads")->add<Mediation>();
    loaded = h->load_scene(scene);
  }
  // A scene button pressed by pointer, as a finger presses it; returns once its message has
  // arrived and its pause after the release is over.
  void press(const std::string& name) {
    ASSERT_NE(h->get<SpriteButton>(name), nullptr) << name;
    ASSERT_TRUE(h->press(name)) << name;
    h->step(5);
    h->release();
    h->seconds(0.3);
  }
  // An item dragged onto a point in a few steps and let go.
  void drop(const std::string& item, const std::string& onto_path) {
    Object* o = h->find(item);
    Object* onto = h->find_path(onto_path);
    ASSERT_NE(o, nullptr) << item;
    ASSERT_NE(onto, nullptr) << onto_path;
    ASSERT_TRUE(h->drag(o->position(), onto->position(), 8));
  }
  // The first customer's order, once it is open.
  Object* open_order() {
    auto* level = stage::find_object_of_type<StationLevel>();
    for (int i = 0; i < 5 * 60 && level && !level->helper; ++i) h->step();
    return level ? level->open_bubble() : nullptr;
  }

  std::unique_ptr<Harness> h;
  bool loaded = false;
};

// One look of a control: its button on or off, and its picture.
struct Look {
  bool on;
  std::string sprite;
  bool operator==(const Look& o) const { return on == o.on && sprite == o.sprite; }
};

std::string text(const std::vector<Look>& looks) {
  std::ostringstream s;
  for (const Look& l : looks) s << (l.on ? "[on " : "[off ") << l.sprite << "] ";
  return s.str();
}

// The pictures that make the control, its own and its children's.
std::vector<stage::SpriteRenderer*> pictures_of(Object* control) {
  std::vector<stage::SpriteRenderer*> found;
  std::vector<Object*> parts{control};
  while (!parts.empty()) {
    Object* o = parts.back();
    parts.pop_back();
    for (auto* r : o->get_all<stage::SpriteRenderer>()) found.push_back(r);
    for (int i = 0; i < o->child_count(); ++i) parts.push_back(o->child(i));
  }
  return found;
}

// Watches one control frame by frame: the looks it goes through, and every frame in which a
// picture of it is greyed while its button is on, or in colour while it is off.
class ControlWatch {
 public:
  ControlWatch(Harness& h, const std::string& name) : h_(h) {
    control_ = h.find(name);
    if (!control_) return;
    button_ = control_->get<SpriteButton>();
    look();
    h.after_each_frame([this] { look(); });
  }
  ~ControlWatch() { h_.after_each_frame({}); }
  bool ready() const { return control_ && button_; }
  const std::vector<Look>& looks() const { return looks_; }
  const std::vector<std::string>& faults() const { return faults_; }

 private:
  void look() {
    const bool on = button_->enabled();
    const auto* own = control_->get<stage::SpriteRenderer>();
    const Look now{on, own && own->sprite ? own->sprite->path : ""};
    if (looks_.empty() || !(looks_.back() == now)) looks_.push_back(now);
    for (const stage::SpriteRenderer* r : pictures_of(control_)) {
      if (r->greyed == !on || faults_.size() >= 5) continue;
      faults_.push_back("at " + std::to_string(h_.world().clock().time) + " s '" +
                        r->object()->name() + "' is " + (r->greyed ? "greyed" : "in colour") +
                        " while its button is " + (on ? "on" : "off"));
    }
  }
  Harness& h_;
  Object* control_ = nullptr;
  SpriteButton* button_ = nullptr;
  std::vector<Look> looks_;
  std::vector<std::string> faults_;
};

// The fruit bowl poured into the juice machine, its button pressed, the glass made.
void juice(Kitchen& k) {
  k.drop("Mango_Bowl", "Juice_Machine/Drop_Zone");
  k.h->seconds(3.7);
  k.press("Machine_Button");
  k.h->seconds(1.5);
}

// An ice-land line worked from its cup button to the finished drink.
std::function<void(Kitchen&)> coffee_line(int line) {
  return [line](Kitchen& k) {
    const std::string n = std::to_string(line);
    k.press("Cups" + n);
    k.drop(line == 1 ? "Coffee_Jar" : "Coffee_Jar1",
           line == 1 ? "Coffee_Jar_Indication" : "Coffee_Jar_Indication1");
    k.h->seconds(1.8);
    k.drop(line == 1 ? "Water_Glass" : "Milk",
           line == 1 ? "Water_Glass_Indication" : "Milk_Indication");
    k.h->seconds(1.8);
    k.press("Machine" + n + "_Button");
    k.press("Machine" + n + "_Lever");
    k.h->seconds(1.5);
  };
}

struct Control {
  const char* station;
  int scene;
  const char* name;
  std::function<void(Kitchen&)> road;
  std::vector<Look> looks;  // from the scene's start, each change of switch or picture
};

const std::vector<Control>& controls() {
  static const std::vector<Control> c = {
      {"burger",
       4,
       "Machine_Button",
       juice,
       {{false, kIdle}, {true, kIdle}, {false, kIdle}, {false, kRunning}, {false, kIdle}}},
      {"beach",
       5,
       "Machine_Button",
       juice,
       {{false, kIdle}, {true, kIdle}, {false, kIdle}, {false, kRunning}, {false, kIdle}}},
      {"beach",
       5,
       "Pop_Machine_Button",
       [](Kitchen& k) {
         k.press("Cup_Button");
         k.h->seconds(0.3);
         k.press("Pop_Machine_Button");
         k.h->seconds(1.8);
       },
       {{false, kIdle}, {true, kIdle}, {false, kRunning}, {false, kIdle}}},
      {"desert",
       6,
       "Machine_Button",
       juice,
       {{false, kIdle}, {true, kIdle}, {false, kIdle}, {false, kRunning}, {false, kIdle}}},
      {"desert",
       6,
       "Pop_Machine_Button",
       [](Kitchen& k) {
         k.press("Cup_Stack");
         k.press("Pop_Machine_Button");
         k.h->seconds(1.8);
       },
       {{false, "desert/pop_button"}, {true, "desert/pop_button"}, {false, "desert/pop_button"}}},
      {"pizza",
       7,
       "Coke_Machine_Button",
       // The cup poured, the button tapped while the cup waits, then the cup served.
       [](Kitchen& k) {
         Object* bubble = k.open_order();
         ASSERT_NE(bubble, nullptr);
         item::set_sprite(bubble->child(1), "pizza/cola");
         k.press("Coke_Machine_Button");
         k.h->seconds(1.5);
         k.press("Coke_Machine_Button");
         Object* cup = k.h->find("Coke_Container")->child(0);
         ASSERT_NE(cup, nullptr);
         ASSERT_TRUE(k.h->drag(cup->position(), bubble->child(1)->position(), 8));
         k.h->step(2);
       },
       {{true, kIdle}, {false, kRunning}, {false, kIdle}, {true, kIdle}}},
      {"ice land",
       8,
       "Machine1_Button",
       coffee_line(1),
       {{false, "iceland/machine_button1"},
        {true, "iceland/machine_button1"},
        {false, "iceland/machine_button1"}}},
      {"ice land",
       8,
       "Machine1_Lever",
       coffee_line(1),
       {{false, "iceland/lever1"}, {true, "iceland/lever1"}, {false, "iceland/lever1"}}},
      {"ice land",
       8,
       "Machine2_Button",
       coffee_line(2),
       {{false, "iceland/machine_button2"},
        {true, "iceland/machine_button2"},
        {false, "iceland/machine_button2"}}},
      {"ice land",
       8,
       "Machine2_Lever",
       coffee_line(2),
       {{false, "iceland/lever2"}, {true, "iceland/lever2"}, {false, "iceland/lever2"}}},
  };
  return c;
}

TEST(MachineControls, EachIsGreyedExactlyWhileItsButtonIsOffAndKeepsItsMachinesPictures) {
  for (const Control& c : controls()) {
    SCOPED_TRACE(std::string(c.station) + ": " + c.name);
    Kitchen k(c.scene);
    ASSERT_TRUE(k.loaded);
    ControlWatch watch(*k.h, c.name);
    ASSERT_TRUE(watch.ready());
    c.road(k);
    EXPECT_EQ(watch.looks(), c.looks) << "seen: " << text(watch.looks());
    for (const std::string& fault : watch.faults()) ADD_FAILURE() << fault;
  }
}

// How much colour the screenshot rasteriser gives a disc in the middle of a control: the mean
// saturation (0 grey to 1 pure colour) of its pixels in a 1280 x 720 picture of the stage.
double colour_of(Harness& h, const std::string& control, const std::string& png) {
  stage::sdl::RasterFonts fonts;
  std::string error;
  if (!stage::sdl::open_game_fonts(h.world().catalogues(), fonts, error) ||
      !stage::sdl::save_screenshot(h.world(), fonts, 1280, 720, png, error)) {
    ADD_FAILURE() << error;
    return -1;
  }
  SDL_Surface* loaded = IMG_Load(png.c_str());
  if (!loaded) {
    ADD_FAILURE() << IMG_GetError();
    return -1;
  }
  SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  // The stage is 12.8 x 7.2 around the camera at the origin: 100 pixels a unit.
  const Object* o = h.find(control);
  const Vec3 at = o->position();
  const float radius = 0.3f * o->lossy_scale().x;
  double sum = 0;
  int count = 0;
  for (float dy = -radius; dy <= radius; dy += 0.02f)
    for (float dx = -radius; dx <= radius; dx += 0.02f) {
      if (dx * dx + dy * dy > radius * radius) continue;
      const int px = static_cast<int>(std::lround((at.x + dx + 6.4f) * 100));
      const int py = static_cast<int>(std::lround((3.6f - at.y - dy) * 100));
      const auto* p = static_cast<const Uint8*>(shot->pixels) + py * shot->pitch + 4 * px;
      const int high = std::max({p[0], p[1], p[2]}), low = std::min({p[0], p[1], p[2]});
      sum += high > 0 ? static_cast<double>(high - low) / high : 0;
      ++count;
    }
  SDL_FreeSurface(shot);
  return count > 0 ? sum / count : -1;
}

TEST(MachineControls, AGreyedControlIsDrawnGreyAndOneSwitchedOnInItsColours) {
  Kitchen k(4);
  ASSERT_TRUE(k.loaded);
  k.h->step();
  const double off = colour_of(*k.h, "Machine_Button", k.h->temp_dir() + "/off.png");
  k.drop("Mango_Bowl", "Juice_Machine/Drop_Zone");
  k.h->seconds(3.7);
  ASSERT_TRUE(k.h->get<SpriteButton>("Machine_Button")->enabled());
  const double on = colour_of(*k.h, "Machine_Button", k.h->temp_dir() + "/on.png");
  EXPECT_LT(off, 0.05) << "switched off, its green should be grey";
  EXPECT_GT(on, 0.4) << "switched on, it should be green";
}

}  // namespace
