// The look of a switched-off button: its pictures, its own and its children's, are greyed from
// the moment it is switched off until the moment it is switched on, however the switch and the
// object's activation come one after the other; a button told to keep its colours keeps them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/frame/button_fixture.h"

namespace {

using stage::testing::Harness;

// The button with a second picture on a child, as a lever with its knob.
nlohmann::json knob() {
  return {{"name", "Knob"},
          {"position", {0, 0.4f, 0}},
          {"components", {{{"type", "SpriteRenderer"}, {"sprite", "test/square"}}}}};
}

std::string scene_with_knob(const nlohmann::json& fields) {
  nlohmann::json scene = nlohmann::json::parse(button_scene(fields));
  for (auto& o : scene["objects"])
    if (o["name"] == "Button") o["children"] = {knob()};
  return scene.dump();
}

// Found hidden or shown.
SpriteButton* button(Harness& h) {
  return h.find_path("Button")->get<SpriteButton>();
}
void switch_off(Harness& h) {
  button(h)->set_enabled(false);
}
void switch_on(Harness& h) {
  button(h)->set_enabled(true);
}
void hide(Harness& h) {
  h.find("Button")->set_active(false);
}
void show(Harness& h) {
  h.find_path("Button")->set_active(true);
}

struct LookCase {
  const char* what;
  nlohmann::json fields;
  std::vector<std::function<void(Harness&)>> steps;  // each followed by one frame
  bool greyed;
};

TEST(SpriteButtonLook, ItsPicturesAreGreyedExactlyWhileItIsSwitchedOff) {
  nlohmann::json off = button_fields();
  off["enabled"] = false;
  nlohmann::json keeps_colour = button_fields();
  keeps_colour["greyWhenOff"] = false;
  const LookCase cases[] = {
      {"switched on", button_fields(), {}, false},
      {"switched off in the scene", off, {}, true},
      {"switched off", button_fields(), {switch_off}, true},
      {"switched off, then on", button_fields(), {switch_off, switch_on}, false},
      {"switched on from the scene's off", off, {switch_on}, false},
      {"hidden, switched off while hidden, shown", button_fields(), {hide, switch_off, show}, true},
      {"switched off, hidden, switched on while hidden, shown",
       button_fields(),
       {switch_off, hide, switch_on, show},
       false},
      {"hidden and shown while off", off, {hide, show}, true},
      {"hidden and shown while on", button_fields(), {hide, show}, false},
      {"told to keep its colours, switched off", keeps_colour, {switch_off}, false},
  };
  for (const LookCase& c : cases) {
    SCOPED_TRACE(c.what);
    Harness h(button_options());
    ASSERT_TRUE(h.load_scene_json(scene_with_knob(c.fields)));
    h.step();
    for (const auto& step : c.steps) {
      step(h);
      h.step();
    }
    EXPECT_EQ(h.find_path("Button")->get<stage::SpriteRenderer>()->greyed, c.greyed);
    EXPECT_EQ(h.find_path("Button/Knob")->get<stage::SpriteRenderer>()->greyed, c.greyed);
  }
}

}  // namespace
