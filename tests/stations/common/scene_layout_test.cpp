// The shared layout check finds each fault it is there for, in a small kitchen of its own.
#include "tests/stations/common/scene_layout.h"

#include <gtest/gtest.h>

namespace {

// A coin template, a bowl button over the coins' landing row, a slot, a label and a home
// button; each case moves one of them into a fault.
std::string kitchen(const std::string& bowl_y, const std::string& slot_scale,
                    const std::string& label_y, const std::string& coins_z = "0") {
  // The arguments are spliced in as raw JSON, so each must be a valid number in text form. Pan has
  // scale 0.68 to show that the pulse rule reads the slot's local scale: 1.471 under it comes to
  // about 1 in the world and is still a fault.
  return R"({ "objects": [
    { "name": "Main Camera", "position": [0, 0, -10], "tag": "MainCamera",
      "components": [ { "type": "Camera", "size": 3.6 } ] },
    { "name": "Coin_Prefab", "position": [0, -12],
      "components": [ { "type": "SpriteRenderer", "sprite": "burger/14", "enabled": false },
                      { "type": "BoxCollider" } ] },
    { "name": "Coin_Container", "position": [0, 0, )" +
         coins_z + R"(] },
    { "name": "Bowl", "position": [1, )" +
         bowl_y + R"(],
      "components": [ { "type": "SpriteRenderer", "sprite": "kitchen/bun_bowl", "order": 1 },
                      { "type": "SpriteButton" } ] },
    { "name": "Pan", "position": [4, -2], "scale": 0.68, "children": [
      { "name": "Pan_Slot", "scale": )" +
         slot_scale + R"(,
        "components": [ { "type": "SpriteRenderer", "sprite": "burger/7" } ] } ] },
    { "name": "Label", "position": [-4, )" +
         label_y + R"(],
      "components": [ { "type": "TextMesh", "text": "Hello", "size": 0.4 } ] }
  ] })";
}

layout_test::SceneRules rules_for(const std::string& scene) {
  layout_test::SceneRules rules;
  rules.scene_json = scene;
  layout_test::CoinSpots coins;
  coins.sprites = {"burger/14"};
  coins.stand_min = -2;
  coins.stand_max = 2;
  coins.customer_y = -0.4f;
  // With customer_y -0.4 the two coins land at y 0.1 and y -1.1. A bowl at (1, -1.1) is therefore
  // on the second customer's row and within the stand range, while one at y -3 is clear of both.
  coins.coin_dy = {0.5f, -0.7f};
  rules.coins = coins;
  rules.pulsing = {"Pan_Slot"};
  return rules;
}

// Runs the whole layout check on one changed value at a time, so a line from any other rule makes
// the count differ and the case fail.
TEST(SceneLayoutCheck, EachFaultIsNamedAndAGoodKitchenHasNone) {
  struct Case {
    const char* name;
    std::string scene;
    std::vector<std::string> faults;  // the start of each line expected
  };
  // The camera's size of 3.6 puts the strip above y 2.88. The label at y 2 reaches 2.2 and passes;
  // at 3.2 it reaches 3.4. Moving the coins to z -1 brings them nearer the camera at z -10 than
  // the bowl, so the same overlap is no fault.
  const Case cases[] = {
      {"good", kitchen("-3", "1", "2"), {}},
      {"a coin lands on the bowl",
       kitchen("-1.1", "1", "2"),
       {"customer 2's coin burger/14 is under Bowl"}},
      {"coins in front of the bowl", kitchen("-1.1", "1", "2", "-1"), {}},
      {"a slot authored at another scale",
       kitchen("-3", "1.471", "2"),
       {"'Pan_Slot' pulses but is authored at scale (1.471, 1.471)"}},
      {"a label in the banner strip", kitchen("-3", "1", "3.2"), {"'Label' reaches y 3.4"}},
      {"a button in the banner strip", kitchen("3", "1", "2"), {"'Bowl' reaches y"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto faults = layout_test::layout_faults(rules_for(c.scene));
    // Stops the test when the counts differ, which keeps the loop below from reading past the end
    // of either list.
    ASSERT_EQ(faults.size(), c.faults.size()) << (faults.empty() ? "" : faults.front());
    // rfind with position 0 matches only at the start of the line, so the expected texts can leave
    // out the changing ends. Lines are compared in order.
    for (size_t i = 0; i < faults.size(); ++i)
      EXPECT_EQ(faults[i].rfind(c.faults[i], 0), 0u) << faults[i];
  }
}

// Both faults are present in the scene, the slot at 0.8 and the label at 3.2, and each is excused
// by name. The missing slot must then give exactly one line, which shows that the excuses still
// hold.
TEST(SceneLayoutCheck, ANamedExceptionIsKeptAndAMissingObjectIsAFault) {
  auto rules = rules_for(kitchen("-3", "0.8", "3.2"));
  rules.pulse_scale_exceptions["Pan_Slot"] = 0.8f;
  rules.banner_exceptions = {"Label"};
  EXPECT_TRUE(layout_test::layout_faults(rules).empty());
  rules.pulsing.push_back("Missing_Slot");
  EXPECT_EQ(layout_test::layout_faults(rules),
            std::vector<std::string>{"no pulsing object 'Missing_Slot'"});
}

}  // namespace

namespace {

// A customer whose bubble stands left of it, a shelf, a bowl button, a machine, a glass to drag
// and coins; each case moves one of them into a fault. The customer stands between x -1 and 1,
// its bubble at (-1, 1.6) from it, so the ordered item's middle lies between x -2.15 and -0.15
// at y 1.52 and its eyes at y 1.22, 0.2 either side of it; its coins land at y 0.9, across the
// bubble's lower half, and so does the glass, both drawn below the bubble.
struct Kitchen {
  // Must keep the form "[x, y], " and then the order field: kitchen_scene cuts the text at the
  // bracket and puts the two halves in different places.
  std::string shelf = "[4, -2.5], \"order\": 10";  // where the shelf stands and its order
  std::string bowl = "[4, -1], \"scale\": 1";      // where the bowl button stands, its size
  std::string bowl_order = "4";
  // Spliced in before the button's component, so a value must end with a comma.
  std::string bowl_collider;  // a collider of its own, before the button's
  std::string bowl_sprite = "kitchen/bun_bowl";
  // Spliced in after the button's type, so a value must begin with a comma.
  std::string bowl_button;  // more fields of its button
  std::string machine = "[-4, -2]";
  std::string glass_order = "5";
  std::string coin_order = "0";
  // Not part of the scene text; kitchen_faults_of hands it to the rules as the bubble's offset.
  std::pair<float, float> bubble{-1, 1.6f};
};

// Builds the scene around the bubble's order of 8, with its item and timer at 9. In the default
// kitchen the glass at 5 and the coins at 0 are drawn below the bubble, and the face and eyes at
// -12 and -11 lie below everything else. The shelf's text is cut after "]": the first part becomes
// the object's position, and the rest, past the comma and space, goes into its SpriteRenderer.
std::string kitchen_scene(const Kitchen& k) {
  return R"({ "objects": [
    { "name": "Main Camera", "position": [0, 0, -10], "tag": "MainCamera",
      "components": [ { "type": "Camera", "size": 3.6 } ] },
    { "name": "Character1", "position": [10, -0.4],
      "components": [ { "type": "SpriteRenderer", "sprite": "people/girl", "order": -12 } ],
      "children": [ { "name": "Eyes",
        "components": [ { "type": "SpriteRenderer", "sprite": "Character1/eyes/4", "order": -11 } ] } ] },
    { "name": "Order_Container", "children": [
      { "name": "Order1", "active": false,
        "components": [ { "type": "SpriteRenderer", "sprite": "ui/bubble_one", "order": 8 } ],
        "children": [
          { "name": "Timer", "position": [-0.6, -0.2], "scale": [0.02, 1, 1],
            "components": [ { "type": "SpriteRenderer", "sprite": "ui/patience_bar", "order": 9 } ] },
          { "name": "Item1", "position": [-0.15, 0.32], "scale": 0.68,
            "components": [ { "type": "SpriteRenderer", "sprite": "burger/4", "order": 9 } ] } ] } ] },
    { "name": "Shelf", "position": )" +
         k.shelf.substr(0, k.shelf.find(']') + 1) + R"(,
      "components": [ { "type": "SpriteRenderer", "sprite": "kitchen/bun_bowl", )" +
         k.shelf.substr(k.shelf.find(']') + 3) + R"( } ] },
    { "name": "Bowl", "position": )" +
         k.bowl + R"(,
      "components": [ { "type": "SpriteRenderer", "sprite": ")" +
         k.bowl_sprite + R"(", "order": )" + k.bowl_order + R"( }, )" + k.bowl_collider +
         R"(
                      { "type": "SpriteButton" )" +
         k.bowl_button + R"( } ] },
    { "name": "Machine", "position": )" +
         k.machine + R"(,
      "components": [ { "type": "SpriteRenderer", "sprite": "kitchen/juice_machine", "order": 1 } ] },
    { "name": "Glass", "position": [-2.2, 0.9],
      "components": [ { "type": "SpriteRenderer", "sprite": "burger/juice", "order": )" +
         k.glass_order + R"( },
                      { "type": "BoxCollider" }, { "type": "Level1Drag" } ] },
    { "name": "Coin_Prefab", "position": [0, -12],
      "components": [ { "type": "SpriteRenderer", "sprite": "burger/14", "enabled": false,
                        "order": )" +
         k.coin_order + R"( } ] },
    { "name": "Coin_Container" }
  ] })";
}

// Puts each fault on its own line, so a failed count shows the whole list.
std::string joined(const std::vector<std::string>& faults) {
  std::string out;
  for (const auto& f : faults) out += "\n  " + f;
  return out;
}

// Calls the kitchen rules directly, so banner, pulse and coin-tap faults cannot appear in these
// cases.
std::vector<std::string> kitchen_faults_of(const Kitchen& k) {
  layout_test::SceneRules rules;
  rules.scene_json = kitchen_scene(k);
  layout_test::KitchenSpots spots;
  spots.stand_min = -1;
  spots.stand_max = 1;
  // One offset makes one customer, so every expected line speaks of customer 1.
  spots.bubble_offset = {k.bubble};
  rules.kitchen = spots;
  layout_test::CoinSpots coins;
  coins.sprites = {"burger/14", "burger/15"};
  coins.stand_min = -1;
  coins.stand_max = 1;
  coins.customer_y = -0.4f;
  // The coins land at -0.4 + 1.3 = 0.9, the height at which the bubble's lower half crosses them.
  coins.coin_dy = {1.3f};
  rules.coins = coins;
  return layout_test::kitchen_faults(rules);
}

TEST(SceneLayoutCheck, AKitchenThatHidesTheOrderAButtonOrAFaceIsFound) {
  struct Case {
    const char* name;
    Kitchen kitchen;
    std::vector<std::string> faults;  // the start of each line expected
  };
  // Each starts as the good kitchen, and only the fields set below differ from it.
  Kitchen shelf_over, shelf_under, bowl_under, bowl_over, machine, small, short_collider, off,
      off_running, off_in_colour, bubble_on_eye, machine_on_eye, glass_over, coin_over;
  // Order 10 is above the item's 9, so the shelf hides the item as well as the eyes.
  shelf_over.shelf = "[-1.1, 1.5], \"order\": 10";
  // Order 5 is below the bubble's 8, so the bubble covers the shelf and the item stays in view.
  shelf_under.shelf = "[-2.1, 1.5], \"order\": 5";  // clear of the eyes
  // At scale 0.6 the bowl is still 0.84 x 0.72 across, over the 0.6 minimum, so only the bubble
  // rule breaks.
  bowl_under.bowl = "[-1, 0.75], \"scale\": 0.6";
  bowl_over.bowl = bowl_under.bowl;
  // 12 is above the bubble's 8 and its item's 9. The place is the same as in bowl_under, so the
  // order alone turns the fault into a pass.
  bowl_over.bowl_order = "12";
  machine.machine = "[0, 0.24]";
  small.bowl = "[4, -1], \"scale\": 0.3";
  // The bowl's picture is 1.4 wide, and this collider runs from -0.7 to 0 from its middle. The tap
  // reported at x 4.56 is 0.56 to the right of the bowl at x 4, so it misses.
  short_collider.bowl_collider =
      R"({ "type": "BoxCollider", "size": [0.7, 1.2, 0], "center": [-0.35, 0, 0] },)";
  off.bowl_sprite = "burger/getting ready";
  off.bowl_button = R"(, "enabled": false)";
  // Copied from `off`, so the button stays disabled and only its picture changes to the default
  // running_picture.
  off_running = off;
  off_running.bowl_sprite = "burger/ready";
  off_in_colour = off;
  // Replaces the whole text set in `off`, so "enabled" has to be given again.
  off_in_colour.bowl_button = R"(, "enabled": false, "greyWhenOff": false)";
  bubble_on_eye.bubble = {-0.6f, 1.6f};  // its right edge over the eye on the left
  machine_on_eye.machine = "[-1.7, 2]";  // its right side over the eye on the left
  // 9 is just above the bubble's 8; the glass already stands across the bubble's lower half, so
  // its order is all that needs to change.
  glass_over.glass_order = "9";
  coin_over.coin_order = "9";
  // The expected lines are in the order in which the check reports them, for instance burger/15
  // before burger/14, so a change of reporting order fails here too.
  const Case cases[] = {
      {"good", Kitchen{}, {}},
      {"a button switched off on its idle picture", off, {}},
      {"a button switched off on its running picture",
       off_running,
       {"'Bowl' starts switched off but shows burger/ready, its running picture"}},
      {"a button switched off in full colour",
       off_in_colour,
       {"'Bowl' starts switched off in full colour"}},
      {"a shelf drawn over the ordered item and the eyes",
       shelf_over,
       {"customer 1's left eye is under 'Shelf'", "customer 1's right eye is under 'Shelf'",
        "customer 1's ordered 'Item1' (Order1 item 1) is drawn under 'Shelf'"}},
      {"a shelf the bubble is drawn over", shelf_under, {}},
      {"a button under the bubble", bowl_under, {"'Bowl' is under customer 1's bubble Order1"}},
      {"a button drawn above the bubble", bowl_over, {}},
      {"a machine over the face and the eyes",
       machine,
       {"customer 1's right eye is under 'Machine'", "customer 1's face is under 'Machine'",
        "customer 1's left eye is under 'Machine'"}},
      {"a bubble over an eye", bubble_on_eye, {"customer 1's left eye is under its bubble Order1"}},
      {"a machine over an eye", machine_on_eye, {"customer 1's left eye is under 'Machine'"}},
      {"a glass to drag drawn over the bubble",
       glass_over,
       {"'Glass' is drawn over customer 1's bubble Order1"}},
      {"coins drawn over the bubble",
       coin_over,
       {"customer 1's coin burger/15 is drawn over customer 1's bubble Order1",
        "customer 1's coin burger/14 is drawn over customer 1's bubble Order1"}},
      {"a button too small for a finger", small, {"'Bowl' is 0.42 x 0.36 across, less than 0.6"}},
      {"a button taken on its left half only",
       short_collider,
       {"'Bowl' is not taken all over its picture: a tap at (4.56, -1.48) reaches nothing"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto faults = kitchen_faults_of(c.kitchen);
    ASSERT_EQ(faults.size(), c.faults.size()) << joined(faults);
    for (size_t i = 0; i < faults.size(); ++i)
      EXPECT_EQ(faults[i].rfind(c.faults[i], 0), 0u) << faults[i];
  }
}

}  // namespace
